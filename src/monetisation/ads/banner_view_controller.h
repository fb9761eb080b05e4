#pragma once

#include <memory>
#include <string_view>

#include "platform/ads/mobile_ads.h"
#include "platform/engine/owner.h"

namespace zidu {

class AdsController;

// Creates the banner once and destroys it; nothing in the game asks for one.
class BannerViewController : public Owner {
public:
    static constexpr std::string_view kUnitId = "zidu/banner/bottom";

    explicit BannerViewController(AdsController& controller) : controller_(controller) {}

    void ShowBanner();
    void HideBanner();
    bool HasBanner() const { return static_cast<bool>(banner_); }

private:
    AdsController& controller_;
    std::shared_ptr<ads::Ad> banner_;
};

}  // namespace zidu
