#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/ads/mobile_ads.h"
#include "platform/engine/clock.h"
#include "platform/engine/owner.h"
#include "shell/services/ad_controller.h"

namespace zidu {

class AdsController;

// Holds the app-open ad, which expires, and shows it when the game comes back to the foreground.
class AppOpenAdController : public Owner {
public:
    static constexpr auto TIMEOUT = std::chrono::hours(4);
    static constexpr std::string_view kUnitId = "zidu/app-open/launch";

    explicit AppOpenAdController(AdsController& controller) : controller_(controller) {}

    void Start();
    void LoadAd();
    void RequestAndLoad(AdCallback loaded, AdTextCallback failed);
    bool IsAdAvailable() const;
    void ShowAdIfAvailable(AdCallback closed);

    bool isAppOpenAdEnable = true;

private:
    void Keep(std::shared_ptr<ads::Ad> ad);
    void OnForeground();

    AdsController& controller_;
    std::shared_ptr<ads::Ad> appOpenAd_;
    LocalTime expireTime_{};
};

}  // namespace zidu
