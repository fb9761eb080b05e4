#include "progression/tile_pass/tile_pass_view.h"

#include <QPointer>

#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_landing.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/dovrek_app.h"
#include "shell/services/reward_view.h"

namespace zidu {
namespace {

constexpr const char* kIcon = "icon";
// The plane's flight from one tile to the next, as the slider fills.
constexpr Seconds kFlight = 1s;

Task FlyAndLand(CoreEntity tile, QPointer<TilePassView> view) {
    co_await Delay(kFlight);
    if (view) {
        view->set_flight(-1);
    }
    if (tile) {
        LandTilePassPlane(tile);
    }
}

QString IconOf(const economy::TradableDefinition* item) {
    if (item == nullptr || !item->HasStaticProperty(kIcon)) {
        return {};
    }
    return QString::fromStdString(item->GetStaticProperty(kIcon).AsString());
}

// The first payout is the one shown; a box stands for two or more.
void ShowReward(CoreEntity tile, QVariantMap& row, const QString& lane) {
    QString icon;
    qint64 amount = 0;
    if (const auto* currency = tile.Find<TilePassTransactionCurrencyPayout>()) {
        icon = IconOf(currency->payout);
        amount = currency->amount;
    } else if (const auto* items = tile.Find<TilePassTransactionItemPayout>();
               items != nullptr && !items->payout.empty()) {
        icon = IconOf(items->payout.front());
        amount = items->amount.front();
    }
    row[lane + "Icon"] = icon;
    row[lane + "Amount"] = QVariant::fromValue(amount);
    row[lane + "Box"] = tile.Has<TilePassTransactionBox>();
}

}  // namespace

void TilePassView::OnCreate() {
    set_flight(-1);
    const auto refresh = [this] { Refresh(); };
    core().OnAny<TilePassActive>(*this, [this] {
        bound_ = false;
        Refresh();
    });
    core().OnAnyRemoved<TilePassActive>(*this, refresh);
    core().OnAny<TilePassRewardsInstantiated>(*this, refresh);
    core().OnAny<TilePassPlane>(*this, [this](CoreEntity tile) { Fly(tile); });
    core().OnAny<TilePassNextRewardIndex>(*this, refresh);
    core().OnAny<TilePassVIPActive>(*this, refresh);
    core().OnAny<TilePassSuperVIPActive>(*this, refresh);
    core().OnAny<TilePassOnBoardingMode>(*this, refresh);
    core().OnAnyRemoved<TilePassOnBoardingMode>(*this, refresh);
    Refresh();
}

void TilePassView::Fly(CoreEntity tile) {
    Refresh();
    if (!track()) {
        return;
    }
    set_flight(tile.Get<TilePassTransactionFreeIndex>().value);
    engine().detached.Run(FlyAndLand(tile, this));
}

void TilePassView::MakeRows() {
    Guard([this] {
        if (core().Has<TilePassActive>() && !core().Has<TilePassRewardsInstantiated>()) {
            core().Raise<TilePassRewardsInstantiated>();
        }
    });
}

void TilePassView::BindTiles() {
    if (bound_ || !core().Has<TilePassActive>()) {
        return;
    }
    bound_ = true;
    const auto bind = [this](CoreEntity tile) {
        tile.On<TilePassGiveReward>(*this, [this] { Refresh(); });
        tile.On<TilePassClaimed>(*this, [this] { Refresh(); });
        tile.On<ShowTilePassFloatingReward>(*this, [this](const ShowTilePassFloatingReward& shown) {
            // Shown once, from the track, whichever views of the pass are alive.
            if (track() && shown.value != nullptr) {
                Service<IGFRewardView>().ShowFloatingReward(*shown.value, kIcon, *this);
            }
        });
    };
    for (const CoreEntity tile : core().With<TilePassTransactionFreeIndex>()) {
        bind(tile);
    }
    for (const CoreEntity tile : core().With<TilePassTransactionVIPIndex>()) {
        bind(tile);
    }
}

void TilePassView::Refresh() {
    BindTiles();
    const bool vipHeld = core().Has<TilePassVIPActive>();
    set_vip(vipHeld);
    set_superVip(core().Has<TilePassSuperVIPActive>());
    set_onBoarding(core().Has<TilePassOnBoardingMode>());
    const auto* next = core().Find<TilePassNextRewardIndex>();
    const int x = next != nullptr ? next->value : 0;
    set_plane(std::max(x - 1, 0));
    QVariantList rows;
    bool claimable = false;
    if (core().Has<TilePassActive>() && core().Has<TilePassRewardsInstantiated>()) {
        const int length = TilePassService::instance(engine()).TrackLength();
        for (int i = 0; i < length; ++i) {
            const CoreEntity free = core().EntityWith<&TilePassTransactionFreeIndex::value>(i);
            const CoreEntity paid = core().EntityWith<&TilePassTransactionVIPIndex::value>(i);
            if (!free || !paid) {
                continue;
            }
            QVariantMap row{{"index", i}, {"reached", i <= x - 1 || (i == 0 && x == 0)}};
            ShowReward(free, row, "free");
            ShowReward(paid, row, "vip");
            const bool freeClaimed = free.Has<TilePassClaimed>();
            const bool vipClaimed = paid.Has<TilePassClaimed>();
            // Tile 0's free reward is taken only with all the others.
            const bool freeClaimable = i >= 1 && free.Has<TilePassGiveReward>() && !freeClaimed;
            const bool vipClaimable = vipHeld && paid.Has<TilePassGiveReward>() && !vipClaimed;
            row["freeClaimed"] = freeClaimed;
            row["vipClaimed"] = vipClaimed;
            row["freeClaimable"] = freeClaimable;
            row["vipClaimable"] = vipClaimable;
            claimable = claimable || freeClaimable || vipClaimable ||
                        (free.Has<TilePassGiveReward>() && !freeClaimed);
            rows.append(row);
        }
    }
    set_anyClaimable(claimable);
    set_rows(rows);
}

void TilePassView::Claim(int index, bool paid) {
    Guard([this, index, paid] {
        const CoreEntity request = core().Create<TilePassClickClaimIndex>(index);
        if (paid) {
            request.Raise<TilePassRewardVIP>();
        }
    });
}

void TilePassView::ClaimAll() {
    Guard([this] { TilePassService::instance(engine()).TilePassClickClaimAll(); });
}

void TilePassView::BuyVip() {
    Guard([this] { TilePassService::instance(engine()).BuyVIP(); });
}

// The on-boarding's claim takes what has been reached with it, tile 0 among them.
void TilePassView::OnBoardingClaim() {
    Guard([this] {
        TilePassService& pass = TilePassService::instance(engine());
        pass.TilePassClickOnboardingClaim();
        pass.TilePassClickClaimAll();
    });
}

void TilePassView::BuySuperVip() {
    Guard([this] { TilePassService::instance(engine()).BuySuperVIP(); });
}

}  // namespace zidu
