/*
 * Fills one row of the track with the rewards of its free and paid tiles, opens and closes their
 * pop-ups, and on row 0 lifts the free reward above the on-boarding's dimmer. OnCreate ties
 * ShowRewards to TilePassRewardsInstantiated, and on row 0 Highlight and EndHighlight to
 * TilePassOnBoardingMode coming and going. A click chooses the text and hands a pair of pop-ups to
 * OpenPopUp, which takes the one that suits the row's place in the viewport. Highlight and
 * EndHighlight share home_, which is set while the reward is lifted.
 */
#include "progression/tile_pass/tile_pass_reward_view.h"

#include <QQuickWindow>

#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_references.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "progression/tile_pass/tile_pass_track_items.h"
#include "shell/catalog_keys.h"
#include "shell/components/transactions.h"
#include "shell/components/ui.h"
#include "shell/ui_signals.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

constexpr Seconds kPopUp = 0.3s;
// Where the track's rows look for the layer above the on-boarding's dimmer, when the screen's
// references name none.
constexpr const char* kHighlightLayer = "TilePassOnBoarding.highlight";

// The layer shows with its popup only: a popup gone without its claim leaves the reward home.
Task Follow(QPointer<QQuickItem> item, QPointer<QQuickItem> home, QPointer<QQuickItem> layer) {
    // The three pointers turn null when their items are destroyed, which ends the loop even
    // without a call to EndHighlight.
    while (item && home && layer) {
        if (layer->isVisible()) {
            item->setParentItem(layer);
            item->setPosition(home->mapToItem(layer, QPointF(0, 0)));
        } else {
            item->setParentItem(home);
            item->setPosition({0, 0});
        }
        co_await NextFrame();
    }
}

QQuickItem* FindNamed(QQuickItem* item, const QString& name) {
    if (item == nullptr || item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void TilePassRewardView::OnCreate() {
    core().OnAny<TilePassRewardsInstantiated>(*this, [this] { ShowRewards(); });
    if (index() == 0) {
        core().OnAny<TilePassOnBoardingMode>(*this, [this] { Highlight(); });
        core().OnAnyRemoved<TilePassOnBoardingMode>(*this, [this] { EndHighlight(); });
        // The mode may have been raised before this row existed, so the present state is checked
        // as well as the events. A second Highlight does nothing while home_ is set.
        if (core().Has<TilePassOnBoardingMode>()) {
            Highlight();
        }
    }
    if (core().Has<TilePassRewardsInstantiated>()) {
        ShowRewards();
    }
}

// A box stands for two or more payouts; otherwise the reward's picture and its amount, bare for
// a currency and after an "x" for one item.
void TilePassRewardView::ShowRewards() {
    const TilePassService& pass = TilePassService::instance(engine());
    // The index is -1 until QML sets it, and it goes straight into the key vectors below, so the
    // range has to be checked first.
    if (index() < 0 || index() >= pass.TrackLength()) {
        return;
    }
    struct Lane {
        CoreEntity tile;
        const std::string& key;
        void (TilePassRewardView::*icon)(const QString&);
        void (TilePassRewardView::*amount)(const QString&);
        void (TilePassRewardView::*box)(const bool&);
    };
    const Lane lanes[] = {
        {core().EntityWith<&TilePassTransactionFreeIndex::value>(index()),
         pass.tilePassFreeRewardTransactions[index()], &TilePassRewardView::set_freeIcon,
         &TilePassRewardView::set_freeAmount, &TilePassRewardView::set_freeBox},
        {core().EntityWith<&TilePassTransactionVIPIndex::value>(index()),
         pass.tilePassVipRewardTransactions[index()], &TilePassRewardView::set_vipIcon,
         &TilePassRewardView::set_vipAmount, &TilePassRewardView::set_vipBox},
    };
    for (const Lane& lane : lanes) {
        if (!lane.tile) {
            continue;
        }
        // Written for a plain reward too, so that a row bound to a new season's tile loses an
        // earlier box.
        const bool box = lane.tile.Has<TilePassTransactionBox>();
        (this->*lane.box)(box);
        if (box) {
            (this->*lane.amount)({});
            continue;
        }
        if (const FoundationEntity reward = PassTransaction(foundation(), lane.key)) {
            const auto* values = reward.Get<Transaction>().values;
            if (values->HasStaticProperty(kRewardIconProperty)) {
                (this->*lane.icon)(QString::fromStdString(
                    values->GetStaticProperty(kRewardIconProperty).AsString()));
            }
        }
        // A currency payout of 50 reads "50" and a single item with an amount of 3 reads "x3";
        // several payouts were dealt with as a box above.
        if (const auto* currency = lane.tile.Find<TilePassTransactionCurrencyPayout>()) {
            (this->*lane.amount)(QString::number(currency->amount));
        } else if (const auto* items = lane.tile.Find<TilePassTransactionItemPayout>();
                   items != nullptr && items->amount.size() == 1) {
            (this->*lane.amount)(QString("x%1").arg(items->amount.front()));
        }
    }
}

void TilePassRewardView::ClickNormalReward() {
    Guard([this] {
        const CoreEntity tile = core().EntityWith<&TilePassTransactionFreeIndex::value>(index());
        set_freePopUpText(IsTileClaimed(tile) ? "TilePass.FreeClaim" : "TilePass.FreeLock");
        OpenPopUp(freeRewardUpwardPopUp(), freeRewardDownwardPopUp());
    });
}

void TilePassRewardView::ClickVIPReward() {
    Guard([this] {
        // Without the VIP pass a click on the paid lane asks for the shop and opens no pop-up.
        if (!core().Has<TilePassVIPActive>()) {
            SendSignal(Signals::TilePassVIPShop);
            return;
        }
        const CoreEntity tile = core().EntityWith<&TilePassTransactionVIPIndex::value>(index());
        set_vipPopUpText(IsTileClaimed(tile) ? "TilePass.FreeClaim" : "TilePass.VIPLock");
        OpenPopUp(vipRewardUpwardPopUp(), vipRewardDownwardPopUp());
    });
}

void TilePassRewardView::OpenPopUp(QQuickItem* upward, QQuickItem* downward) {
    QQuickItem* const track = TilePassScrollArea(engine());
    // With no track to measure against, the upward pop-up is taken.
    const bool below = track != nullptr && IsBottomVisible(*track, *this);
    const QPointer<QQuickItem> popUp = below ? downward : upward;
    if (popUp == nullptr) {
        return;
    }
    // The tween runs on after this call returns and the pop-up may be destroyed meanwhile, so the
    // lambda holds a QPointer and tests it at each step.
    Animate(popUp->scale(), 1.0, kPopUp, [popUp](qreal scale) {
        if (popUp) {
            popUp->setScale(scale);
        }
    });
}

void TilePassRewardView::ClosePopUps() {
    Guard([this] {
        for (QQuickItem* item : {freeRewardUpwardPopUp(), freeRewardDownwardPopUp(),
                                 vipRewardUpwardPopUp(), vipRewardDownwardPopUp()}) {
            const QPointer<QQuickItem> popUp = item;
            // Scale 0 means closed, so a touch with nothing open starts no tweens.
            if (popUp == nullptr || popUp->scale() == 0) {
                continue;
            }
            Animate(popUp->scale(), 0.0, kPopUp, [popUp](qreal scale) {
                if (popUp) {
                    popUp->setScale(scale);
                }
            });
        }
    });
}

bool TilePassRewardView::IsBottomVisible(const QQuickItem& scrollArea, const QQuickItem& target) {
    // Both bottoms are taken in scene coordinates, so the track's scroll offset is already in the
    // target's. With the viewport's bottom at 1000 and a target 100 high, a bottom at 940 gives
    // 990 and fits, while 960 gives 1010 and does not.
    const qreal viewportBottom = scrollArea.mapToScene(QPointF(0, scrollArea.height())).y();
    const qreal targetBottom = target.mapToScene(QPointF(0, target.height())).y();
    return targetBottom + target.height() / 2 <= viewportBottom;
}

// The reward is lifted into the layer above the dimmer and follows its place in the row there,
// since the track may still be moving under it.
void TilePassRewardView::Highlight() {
    QQuickItem* const shown = freeRewardDisplay();
    // A home_ that is set means the reward is lifted already; reading the parent again then could
    // record the layer as its home.
    if (shown == nullptr || home_ != nullptr) {
        return;
    }
    TilePassReferences* references = TilePassReferencesOf(engine());
    QPointer<QQuickItem> layer = references != nullptr ? references->bgTop() : nullptr;
    if (layer == nullptr && window() != nullptr) {
        layer = FindNamed(window()->contentItem(), kHighlightLayer);
    }
    if (layer == nullptr) {
        return;
    }
    // Has to be read before Follow starts, since Follow changes the parent.
    home_ = shown->parentItem();
    const QPointer<QQuickItem> item = shown;
    const QPointer<QQuickItem> home = home_;
    following_ = Run(Follow(item, home, layer));
}

void TilePassRewardView::EndHighlight() {
    // Stopped before the reward goes home: a Follow still running could lift it again in its next
    // frame.
    following_.Stop();
    if (home_ != nullptr && freeRewardDisplay() != nullptr) {
        freeRewardDisplay()->setParentItem(home_);
        freeRewardDisplay()->setPosition({0, 0});
    }
    home_ = nullptr;
}

}  // namespace zidu
