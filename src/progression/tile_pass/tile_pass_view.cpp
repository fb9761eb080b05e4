#include "progression/tile_pass/tile_pass_view.h"

#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_service.h"

namespace zidu {

void TilePassView::OnCreate() {
    const auto refresh = [this] { Refresh(); };
    core().OnAny<TilePassActive>(*this, [this] {
        bound_ = false;
        Refresh();
    });
    core().OnAnyRemoved<TilePassActive>(*this, refresh);
    core().OnAny<TilePassRewardsInstantiated>(*this, refresh);
    core().OnAny<TilePassNextRewardIndex>(*this, refresh);
    core().OnAny<TilePassVIPActive>(*this, refresh);
    core().OnAny<TilePassSuperVIPActive>(*this, refresh);
    core().OnAny<TilePassOnBoardingMode>(*this, refresh);
    core().OnAnyRemoved<TilePassOnBoardingMode>(*this, refresh);
    Refresh();
}

void TilePassView::MakeRows() {
    Guard([this] {
        if (!core().Has<TilePassActive>() || core().Has<TilePassRewardsInstantiated>()) {
            return;
        }
        // The rows bind to their tiles as they are made, before the plane can be put on one.
        set_tiles(TilePassService::instance(engine()).TrackLength());
        core().Raise<TilePassRewardsInstantiated>();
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
    set_vip(core().Has<TilePassVIPActive>());
    set_superVip(core().Has<TilePassSuperVIPActive>());
    set_onBoarding(core().Has<TilePassOnBoardingMode>());
    bool claimable = false;
    if (core().Has<TilePassActive>()) {
        for (const CoreEntity tile : core().With<TilePassGiveReward>()) {
            // A paid reward waits only for a holder of the pass.
            claimable = claimable || (!tile.Has<TilePassClaimed>() &&
                                      (tile.Has<TilePassTransactionFreeIndex>() || vip()));
        }
    }
    set_anyClaimable(claimable);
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
