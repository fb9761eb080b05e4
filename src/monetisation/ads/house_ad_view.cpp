#include "monetisation/ads/house_ad_view.h"

#include "monetisation/ads/house_ad_service.h"
#include "platform/engine/engine.h"

namespace zidu {

void HouseAdView::OnCreate() {
    HouseAdService::instance(engine()).onShownChanged.Subscribe(*this, [this] { Follow(); });
    // The close button follows the wall clock, which moves while frame time stands still.
    engine().onLateUpdate.Subscribe(*this, [this] {
        if (shown()) {
            set_closeShown(HouseAdService::instance(engine()).CloseButtonShown());
        }
    });
    Follow();
}

void HouseAdView::Follow() {
    const HouseAdService& service = HouseAdService::instance(engine());
    const ShownHouseAd* ad = service.Shown();
    set_shown(ad != nullptr);
    set_closeShown(service.CloseButtonShown());
    if (ad != nullptr) {
        set_picture(QString::fromStdString(ad->prefab.picture));
        set_title(QString::fromStdString(ad->prefab.title));
    }
}

void HouseAdView::ClickCloseAd() {
    Guard([this] { HouseAdService::instance(engine()).ClickCloseAd(); });
}

void HouseAdView::OpenUrl() {
    Guard([this] { HouseAdService::instance(engine()).OpenUrl(); });
}

}  // namespace zidu
