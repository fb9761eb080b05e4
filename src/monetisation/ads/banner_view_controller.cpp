/*
 * Loads a banner ad when the settings allow one, holds it in banner_ until it is hidden, and
 * passes what it earns to the ads controller.
 */
#include "monetisation/ads/banner_view_controller.h"

#include "monetisation/ads/ads_controller.h"

namespace zidu {

void BannerViewController::ShowBanner() {
    if (!controller_.settings.enableBanner) {
        return;
    }
    if (!banner_) {
        ads::MobileAds::instance().Load(
            *this, ads::AdFormat::Banner, std::string(kUnitId), {},
            [this](std::shared_ptr<ads::Ad> ad, const std::optional<std::string>&) {
                // A failed load leaves banner_ null, so a later ShowBanner asks for an ad again.
                if (ad) {
                    banner_ = std::move(ad);
                    banner_->onPaid.Subscribe(*this, [this](const ads::AdValue& value) {
                        controller_.TrackRevenue(value, std::string(kUnitId), AdType::Banner);
                    });
                }
            });
    }
}

void BannerViewController::HideBanner() {
    if (banner_) {
        banner_->Destroy();
        banner_ = nullptr;
    }
}

}  // namespace zidu
