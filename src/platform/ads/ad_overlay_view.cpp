/*
 * Keeps the ad overlay and the consent form in step with the ad network and the consent state, and
 * passes the player's taps back to them. The views decide nothing themselves: each subscribes to
 * its source's change event and copies the state at once, since an ad or form may already be up.
 */
#include "platform/ads/ad_overlay_view.h"

#include <cmath>
#include <functional>

#include "platform/ads/consent.h"
#include "platform/ads/mobile_ads.h"

namespace zidu::ads {
namespace {

// As many as AdOverlay.qml draws.
constexpr int kCreatives = 4;

}  // namespace

bool CoversTheGame(Engine& engine) {
    const auto* network = MobileAds::TryInstance(engine);
    const auto* consent = ConsentInformation::TryInstance(engine);
    return (network != nullptr && network->Showing() != nullptr) ||
           (consent != nullptr && consent->FormShown());
}

void AdOverlayView::OnCreate() {
    MobileAds::instance(engine()).onScreenChanged.Subscribe(*this, [this] { Follow(); });
    Follow();
}

void AdOverlayView::Follow() {
    const MobileAds& network = MobileAds::instance(engine());
    const Ad* ad = network.Showing();
    set_shown(ad != nullptr);
    set_canClose(network.CanClose());
    set_rewarded(network.IsRewardedFormat());
    // Rounded up, so 2.3 seconds left shows as 3 and 0 comes only when the time is over; once past
    // it the difference is negative, and the maximum holds it at 0.
    const double left = (network.settings.rewardedLength - network.Watched()).count();
    set_rewardIn(std::max(0, static_cast<int>(std::ceil(left))));
    const double closing = (network.settings.closeControlAfter - network.Watched()).count();
    set_closeIn(std::max(0, static_cast<int>(std::ceil(closing))));
    if (ad != nullptr) {
        // The remainder is 0 to 3, and one unit keeps the same creative throughout a run.
        set_creative(static_cast<int>(std::hash<std::string>{}(ad->unitId()) % kCreatives));
    }
}

void AdOverlayView::Close() {
    Guard([this] { MobileAds::instance(engine()).Close(); });
}

void AdOverlayView::Click() {
    Guard([this] { MobileAds::instance(engine()).Click(); });
}

void ConsentFormView::OnCreate() {
    auto& consent = ConsentInformation::instance(engine());
    consent.onFormChanged.Subscribe(*this, [this, &consent] { set_shown(consent.FormShown()); });
    set_shown(consent.FormShown());
}

void ConsentFormView::Answer(bool personalised) {
    Guard([this, personalised] { ConsentInformation::instance(engine()).Answer(personalised); });
}

}  // namespace zidu::ads
