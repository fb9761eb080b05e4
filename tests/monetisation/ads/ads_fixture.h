#pragma once

#include <optional>

#include "monetisation/ads/ads_controller.h"
#include "platform/ads/consent.h"
#include "platform/ads/mobile_ads.h"
#include "shell/zidu_app.h"
#include "support/engine_test.h"

namespace zidu {

inline const std::string kRewardedUnit = "zidu/rewarded/default";
inline const std::string kInterstitialUnit = "zidu/interstitial/default";
inline const std::string kRewardedInterstitialUnit = "zidu/rewarded-interstitial/default";
inline const std::string kAppOpenUnit(AppOpenAdController::kUnitId);

// The ad controller on the test network, with consent given in an earlier run. Loads answer in
// the frame after they are asked.
class AdsTest : public EngineTest {
protected:
    AdsTest() {
        for (const auto& unit :
             {kRewardedUnit, kInterstitialUnit, kRewardedInterstitialUnit, kAppOpenUnit}) {
            network.settings.units[unit].loadTime = 0s;
        }
        network.settings.initialisationTime = 0s;
    }

    void Start(bool preloading = false) {
        engine.preferences.SetString(PreferenceKey("AdsConsent"), "personalised");
        controller.emplace(AdsSettings{.isAdEnable = true, .isPreloading = preloading});
        Wait(0.1s);
    }

    void Answer(const std::string& unit, ads::UnitBehaviour::Answer answer) {
        network.settings.units[unit].answer = answer;
    }

    void Wait(Seconds span) { Step(static_cast<int>(std::ceil(span / (1.0s / 60)))); }

    // Lets the ad on the screen play for `span`, then taps its close control.
    void WatchAndClose(Seconds span) {
        Wait(span);
        network.Close();
        Step();
    }

    std::optional<ads::AdFormat> OnScreen() const {
        const ads::Ad* ad = network.Showing();
        return ad == nullptr ? std::nullopt : std::optional(ad->format());
    }

    ServiceRegistry registry;
    ads::MobileAds network;
    ads::ConsentInformation consent;
    std::optional<AdsController> controller;
};

}  // namespace zidu
