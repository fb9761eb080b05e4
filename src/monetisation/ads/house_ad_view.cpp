#include "monetisation/ads/house_ad_view.h"

#include <cmath>

#include "monetisation/ads/house_ad_service.h"
#include "platform/engine/engine.h"

namespace zidu {

void HouseAdView::OnCreate() {
    HouseAdService::instance(engine()).onShownChanged.Subscribe(*this, [this] { Follow(); });
    // The close button follows the wall clock, which moves while frame time stands still.
    engine().onLateUpdate.Subscribe(*this, [this] {
        if (shown()) {
            FollowClose();
        }
    });
    Follow();
}

void HouseAdView::Follow() {
    const HouseAdService& service = HouseAdService::instance(engine());
    const ShownHouseAd* ad = service.Shown();
    set_shown(ad != nullptr);
    FollowClose();
    if (ad != nullptr) {
        set_picture(QString::fromStdString(ad->itemTemplate.picture));
        set_title(QString::fromStdString(ad->itemTemplate.title));
    }
}

void HouseAdView::FollowClose() {
    const HouseAdService& service = HouseAdService::instance(engine());
    const ShownHouseAd* ad = service.Shown();
    set_closeShown(service.CloseButtonShown());
    if (ad == nullptr || closeShown()) {
        set_closeIn(0);
        return;
    }
    // Rounded up: the count never reads 0 while the button is still to come.
    const Seconds left = ad->closeButtonAt - engine().clock.UtcNow();
    set_closeIn(std::max(1, static_cast<int>(std::ceil(left.count()))));
}

void HouseAdView::ClickCloseAd() {
    Guard([this] { HouseAdService::instance(engine()).ClickCloseAd(); });
}

void HouseAdView::OpenUrl() {
    Guard([this] { HouseAdService::instance(engine()).OpenUrl(); });
}

}  // namespace zidu
