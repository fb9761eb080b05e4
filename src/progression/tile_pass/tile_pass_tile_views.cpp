#include "progression/tile_pass/tile_pass_tile_views.h"

#include <QQuickWindow>
#include <algorithm>

#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_landing.h"
#include "progression/tile_pass/tile_pass_references.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/catalog_keys.h"
#include "shell/components/transactions.h"
#include "shell/components/ui.h"
#include "shell/services/reward_view.h"
#include "shell/ui_signals.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

constexpr const char* kIcon = "icon";
// The slider's fill, which is the plane's flight onto a tile.
constexpr Seconds kFlight = 1s;
constexpr Seconds kPlacePlane = 0.01s;
constexpr Seconds kPopUp = 0.3s;
// Where the track's rows look for the layer above the on-boarding's dimmer, when the screen's
// references name none.
constexpr const char* kHighlightLayer = "TilePassOnBoarding.highlight";

void Show(QQuickItem* item, bool shown) {
    if (item != nullptr) {
        item->setVisible(shown);
    }
}

void Play(FeedbackPlayer* feel) {
    if (feel != nullptr) {
        feel->PlayAndWait();
    }
}

int NextRewardIndex(CoreContext& core) {
    const auto* next = core.Find<TilePassNextRewardIndex>();
    return next != nullptr ? next->value : 0;
}

bool Claimed(CoreEntity tile) { return tile && tile.Has<TilePassClaimed>(); }

TilePassReferences* References(Engine& engine) { return TilePassReferences::Instance(engine); }

QQuickItem* Plane(Engine& engine) {
    TilePassReferences* references = References(engine);
    return references != nullptr ? references->plane() : nullptr;
}

QQuickItem* ScrollRect(Engine& engine) {
    TilePassReferences* references = References(engine);
    return references != nullptr ? references->tilePassScrollRect() : nullptr;
}

void ShowFloating(const QQuickItem* from, QQuickItem& fallback,
                  const ShowTilePassFloatingReward& shown) {
    if (shown.value != nullptr) {
        Service<IRewardView>().ShowFloatingReward(
            *shown.value, kIcon, from != nullptr ? *const_cast<QQuickItem*>(from) : fallback);
    }
}

// The paid claim shows once the rows exist, a frame after them.
Task AfterRows(QPointer<TilePassVIPRewardIndexView> view, std::function<void()> then) {
    co_await Until([view] {
        return !view || Contexts::SharedInstance().core.Has<TilePassRewardsInstantiated>();
    });
    co_await NextFrame();
    if (view) {
        then();
    }
}

// The layer shows with its popup only: a popup gone without its claim leaves the reward home.
Task Follow(QPointer<QQuickItem> item, QPointer<QQuickItem> home, QPointer<QQuickItem> layer) {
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

void TilePassRewardIndexView::OnCreate() {
    set_tiles(TilePassService::instance(engine()).TrackLength());
    core().OnAny<TilePassRewardsInstantiated>(*this, [this] { ShowLook(); });
    core().OnAny<TilePassPlane>(*this, [this] {
        if (!tile_ || !tile_.Has<TilePassPlane>()) {
            Play(shrinkAnimation());
        }
    });
    if (core().Has<TilePassRewardsInstantiated>()) {
        ShowLook();
    }
}

void TilePassRewardIndexView::Init(CoreEntity tile) {
    tile_ = tile;
    Show(freeCheck(), false);
    Show(freeClaimButton(), false);
    tile.On<TilePassPlane>(*this, [this] { PlaneArrives(); });
    tile.On<TilePassGiveReward>(*this, [this] { Given(); });
    tile.On<TilePassClaimed>(*this, [this] { Claimed(); });
    tile.On<ShowTilePassFloatingReward>(*this, [this](const ShowTilePassFloatingReward& shown) {
        ShowFloating(floatinRewardPos(), *this, shown);
    });
    if (tile.Has<TilePassGiveReward>()) {
        Given();
    }
    if (tile.Has<TilePassClaimed>()) {
        Claimed();
    }
    if (tile.Has<TilePassPlane>()) {
        PlaneArrives();
    }
}

// Tile x − 1 is the one the plane stands on; before the first landing that is tile 0.
void TilePassRewardIndexView::ShowLook() {
    const int i = index();
    const int x = NextRewardIndex(core());
    const bool first = i == 0 && x == 0;
    const bool ahead = i > x - 1 && !first;
    if (slider() != nullptr) {
        slider()->setProperty("value", ahead ? 0.0 : 1.0);
    }
    Show(blue(), ahead);
    Show(purple(), !ahead);
    Show(shadow(), ahead);
    const bool here = i == x - 1 || first;
    Show(yellowLine(), here);
    if (here) {
        PlacePlane();
    }
}

void TilePassRewardIndexView::Given() {
    // Tile 0's free reward is taken with all the others only.
    if (index() >= 1 && !zidu::Claimed(tile_)) {
        Show(freeClaimButton(), true);
    }
}

void TilePassRewardIndexView::Claimed() {
    Show(freeCheck(), true);
    Play(deactivateFreeClaim());
}

void TilePassRewardIndexView::PlaneArrives() {
    PlacePlane();
    if (!zidu::Claimed(tile_)) {
        Play(activateRewardAnimation());
    }
    // The track follows the plane up, from 1 at its start to 0 at its end.
    if (const QPointer<QQuickItem> scroll = ScrollRect(engine()); scroll && index() > 0) {
        const double to =
            1.0 - static_cast<double>(index()) / TilePassService::instance(engine()).TrackLength();
        Animate(VerticalNormalizedPosition(*scroll), to, kFlight, [scroll](double position) {
            if (scroll) {
                SetVerticalNormalizedPosition(*scroll, position);
            }
        }).SetEase(Ease::Linear);
    }
    const QPointer<QQuickItem> fill = slider();
    const double from = fill != nullptr ? fill->property("value").toDouble() : 0.0;
    Animate(from, 1.0, kFlight,
            [fill](double value) {
                if (fill) {
                    fill->setProperty("value", value);
                }
            })
        .SetEase(Ease::Linear)
        .OnComplete([this] { Guard([this] { Land(); }); });
}

void TilePassRewardIndexView::Land() {
    if (!tile_) {
        return;
    }
    LandTilePassPlane(tile_);
    // The tile before the one the badge counts towards.
    const auto* aim = core().Find<TilePassNotificationNextRewardIndex>();
    if (aim != nullptr && aim->value == index() + 1) {
        Play(expandAnimation());
    }
}

// The plane keeps its place on screen as it changes tiles, and moves onto this one at once.
void TilePassRewardIndexView::PlacePlane() {
    QQuickItem* const anchor = handle();
    const QPointer<QQuickItem> flying = Plane(engine());
    if (anchor == nullptr || flying == nullptr) {
        return;
    }
    const QPointF from = flying->parentItem() != nullptr
                             ? flying->parentItem()->mapToItem(anchor, flying->position())
                             : flying->position();
    flying->setParentItem(anchor);
    flying->setPosition(from);
    const QPointF to((anchor->width() - flying->width()) / 2,
                     (anchor->height() - flying->height()) / 2);
    placing_.Stop();
    placing_ = Animate(0.0, 1.0, kPlacePlane, [flying, from, to](double progress) {
        if (flying) {
            flying->setPosition(from + (to - from) * progress);
        }
    });
}

void TilePassRewardIndexView::Claim() {
    Guard([this] {
        if (zidu::Claimed(tile_)) {
            Show(freeClaimButton(), false);
            return;
        }
        core().Create<TilePassClickClaimIndex>(index());
    });
}

void TilePassVIPRewardIndexView::OnCreate() {
    core().OnAny<TilePassVIPActive>(*this, [this] { VipOwned(); });
}

void TilePassVIPRewardIndexView::Init(CoreEntity tile) {
    tile_ = tile;
    Show(vipCheck(), false);
    Show(vipClaimButton(), false);
    Show(vipLock(), true);
    if (core().Has<TilePassVIPActive>()) {
        VipOwned();
    }
    tile.On<TilePassClaimed>(*this, [this] { Claimed(); });
    tile.On<TilePassGiveReward>(*this, [this] { Given(); });
    tile.On<ShowTilePassFloatingReward>(*this, [this](const ShowTilePassFloatingReward& shown) {
        ShowFloating(floatinRewardPos(), *this, shown);
    });
    if (tile.Has<TilePassClaimed>()) {
        Claimed();
    }
    if (tile.Has<TilePassGiveReward>()) {
        Given();
    }
}

// The paid lane catches up with the tiles reached before the pass was bought.
void TilePassVIPRewardIndexView::VipOwned() {
    Show(vipLock(), false);
    Run(AfterRows(this, [this] {
        const CoreEntity tile = tile_;
        if (tile && index() < NextRewardIndex(core()) && !tile.Has<TilePassClaimed>() &&
            !tile.Has<TilePassGiveReward>()) {
            tile.Raise<TilePassGiveReward>();
        }
    }));
}

void TilePassVIPRewardIndexView::Given() {
    if (!core().Has<TilePassVIPActive>() || zidu::Claimed(tile_)) {
        return;
    }
    Run(AfterRows(this, [this] {
        if (!zidu::Claimed(tile_)) {
            Play(activateVIPClaim());
        }
    }));
}

void TilePassVIPRewardIndexView::Claimed() {
    Show(vipCheck(), true);
    Play(deactivateVIPClaim());
}

void TilePassVIPRewardIndexView::Claim() {
    Guard([this] {
        if (zidu::Claimed(tile_)) {
            Show(vipClaimButton(), false);
            return;
        }
        core().Create<TilePassClickClaimIndex>(index()).Raise<TilePassRewardVIP>();
    });
}

void TilePassRewardView::OnCreate() {
    core().OnAny<TilePassRewardsInstantiated>(*this, [this] { ShowRewards(); });
    if (index() == 0) {
        core().OnAny<TilePassOnBoardingMode>(*this, [this] { Highlight(); });
        core().OnAnyRemoved<TilePassOnBoardingMode>(*this, [this] { EndHighlight(); });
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
        const bool box = lane.tile.Has<TilePassTransactionBox>();
        (this->*lane.box)(box);
        if (box) {
            (this->*lane.amount)({});
            continue;
        }
        if (const FoundationEntity reward = PassTransaction(foundation(), lane.key)) {
            const auto* values = reward.Get<Transaction>().values;
            if (values->HasStaticProperty(kIcon)) {
                (this->*lane.icon)(
                    QString::fromStdString(values->GetStaticProperty(kIcon).AsString()));
            }
        }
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
        set_freePopUpText(zidu::Claimed(tile) ? "TilePass.FreeClaim" : "TilePass.FreeLock");
        OpenPopUp(freeRewardUpwardPopUp(), freeRewardDownwardPopUp());
    });
}

void TilePassRewardView::ClickVIPReward() {
    Guard([this] {
        if (!core().Has<TilePassVIPActive>()) {
            SendSignal(Signals::TilePassVIPShop);
            return;
        }
        const CoreEntity tile = core().EntityWith<&TilePassTransactionVIPIndex::value>(index());
        set_vipPopUpText(zidu::Claimed(tile) ? "TilePass.FreeClaim" : "TilePass.VIPLock");
        OpenPopUp(vipRewardUpwardPopUp(), vipRewardDownwardPopUp());
    });
}

void TilePassRewardView::OpenPopUp(QQuickItem* upward, QQuickItem* downward) {
    QQuickItem* const track = ScrollRect(engine());
    const bool below = track != nullptr && IsBottomVisible(*track, *this);
    const QPointer<QQuickItem> popUp = below ? downward : upward;
    if (popUp == nullptr) {
        return;
    }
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
    const qreal viewportBottom = scrollArea.mapToScene(QPointF(0, scrollArea.height())).y();
    const qreal targetBottom = target.mapToScene(QPointF(0, target.height())).y();
    return targetBottom + target.height() / 2 <= viewportBottom;
}

// The reward is lifted into the layer above the dimmer and follows its place in the row there,
// since the track may still be moving under it.
void TilePassRewardView::Highlight() {
    QQuickItem* const shown = freeRewardDisplay();
    if (shown == nullptr || home_ != nullptr) {
        return;
    }
    TilePassReferences* references = References(engine());
    QPointer<QQuickItem> layer = references != nullptr ? references->bgTop() : nullptr;
    if (layer == nullptr && window() != nullptr) {
        layer = FindNamed(window()->contentItem(), kHighlightLayer);
    }
    if (layer == nullptr) {
        return;
    }
    home_ = shown->parentItem();
    const QPointer<QQuickItem> item = shown;
    const QPointer<QQuickItem> home = home_;
    following_ = Run(Follow(item, home, layer));
}

void TilePassRewardView::EndHighlight() {
    following_.Stop();
    if (home_ != nullptr && freeRewardDisplay() != nullptr) {
        freeRewardDisplay()->setParentItem(home_);
        freeRewardDisplay()->setPosition({0, 0});
    }
    home_ = nullptr;
}

}  // namespace zidu
