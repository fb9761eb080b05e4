/*
 * Mirrors the pass's state in the core world into properties for QML, and forwards the screen's
 * taps to TilePassService. OnCreate subscribes first and then reads what is already there, so a
 * view made late starts with the current state. The taps change no property here: the result comes
 * back through the subscriptions.
 */
#include "progression/tile_pass/tile_pass_view.h"

#include "economy/transactions/purchase_views.h"
#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_service.h"

namespace zidu {

void TilePassView::OnCreate() {
    // One handler serves several events because Refresh reads all three flags afresh, whichever of
    // them changed.
    const auto refresh = [this] { Refresh(); };
    core().OnAny<TilePassRewardsInstantiated>(
        *this, [this] { set_tiles(TilePassService::instance(engine()).TrackLength()); });
    core().OnAny<TilePassVIPActive>(*this, refresh);
    core().OnAny<TilePassSuperVIPActive>(*this, refresh);
    core().OnAny<TilePassOnBoardingMode>(*this, refresh);
    // The removal is watched as well, or onBoarding would stay true after the mode ends.
    core().OnAnyRemoved<TilePassOnBoardingMode>(*this, refresh);
    core().OnAny<TilePassNotificationCount>(*this, [this](const TilePassNotificationCount& count) {
        if (count.value >= 0) {
            set_anyClaimable(count.value > 0);
        }
    });
    // Same rule as in the handler above: a count of 3 sets true, 0 sets false, and a negative one
    // leaves the property alone.
    if (const auto* count = core().Find<TilePassNotificationCount>(); count && count->value >= 0) {
        set_anyClaimable(count->value > 0);
    }
    if (core().Has<TilePassRewardsInstantiated>()) {
        set_tiles(TilePassService::instance(engine()).TrackLength());
    }
    // Prices and pictures are read once per view, and Refresh does not renew them.
    const TilePassService& pass = TilePassService::instance(engine());
    set_vipPrice(RialPrice(pass.tilePassVipTransaction));
    set_vipPicture(ProductPicture(pass.tilePassVipTransaction));
    set_superVipPrice(RialPrice(pass.tilePassSuperVipTransaction));
    set_superVipPicture(ProductPicture(pass.tilePassSuperVipTransaction));
    Refresh();
}

void TilePassView::Refresh() {
    set_vip(core().Has<TilePassVIPActive>());
    set_superVip(core().Has<TilePassSuperVIPActive>());
    set_onBoarding(core().Has<TilePassOnBoardingMode>());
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
