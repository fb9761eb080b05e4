/*
 * Keeps one app-open ad in stock and shows it when the game resumes. Start, called after
 * initialisation, loads the first ad and begins listening for pauses. Each arriving ad passes
 * through Keep, which sets its expiry and makes its close load the next one.
 */
#include "monetisation/ads/app_open_ad_controller.h"

#include "monetisation/ads/ads_controller.h"
#include "platform/engine/engine.h"

namespace zidu {

void AppOpenAdController::Start() {
    LoadAd();
    Engine::Current().onPauseChanged.Subscribe(*this, [this](bool paused) {
        if (!paused) {
            OnForeground();
        }
    });
}

// Drops the held ad first, even one that could still be shown. If the load fails, the pointer
// stays null and IsAdAvailable says no.
void AppOpenAdController::LoadAd() {
    if (appOpenAd_) {
        appOpenAd_->Destroy();
        appOpenAd_ = nullptr;
    }
    ads::MobileAds::instance().Load(
        *this, ads::AdFormat::AppOpen, std::string(kUnitId), controller_.Request(),
        [this](std::shared_ptr<ads::Ad> ad, const std::optional<std::string>& error) {
            if (ad && !error) {
                Keep(std::move(ad));
            }
        });
}

void AppOpenAdController::RequestAndLoad(AdCallback loaded, AdTextCallback failed) {
    if (controller_.settings.forceFailAppOpenLoad) {
        if (failed) {
            failed("test fail");
        }
        return;
    }
    // Unlike LoadAd, this keeps an ad that is still available and reports it as loaded; only an
    // unusable or expired one is destroyed below.
    if (IsAdAvailable()) {
        if (loaded) {
            loaded();
        }
        return;
    }
    if (appOpenAd_) {
        appOpenAd_->Destroy();
        appOpenAd_ = nullptr;
    }
    ads::MobileAds::instance().Load(
        *this, ads::AdFormat::AppOpen, std::string(kUnitId), controller_.Request(),
        [this, loaded = std::move(loaded), failed = std::move(failed)](
            std::shared_ptr<ads::Ad> ad, const std::optional<std::string>& error) {
            if (error) {
                if (failed) {
                    failed(*error);
                }
            } else if (ad) {
                // Kept before `loaded` runs, so that the callback can show it at once.
                Keep(std::move(ad));
                if (loaded) {
                    loaded();
                }
            } else if (failed) {
                failed("Unexpected error");
            }
        });
}

void AppOpenAdController::Keep(std::shared_ptr<ads::Ad> ad) {
    appOpenAd_ = std::move(ad);
    // Counted from arrival: an ad that came at 10:00 is available until just before 14:00, and at
    // 14:00 sharp it is not.
    expireTime_ = Engine::Current().clock.LocalNow() + TIMEOUT;
    appOpenAd_->onPaid.Subscribe(*this, [this](const ads::AdValue& value) {
        controller_.TrackRevenue(value, std::string(kUnitId), AdType::AppOpen);
    });
    appOpenAd_->onClosed.Subscribe(*this, [this] { LoadAd(); });
}

bool AppOpenAdController::IsAdAvailable() const {
    return appOpenAd_ && appOpenAd_->CanShowAd() &&
           Engine::Current().clock.LocalNow() < expireTime_;
}

// Without an available ad, `closed` is never called.
void AppOpenAdController::ShowAdIfAvailable(AdCallback closed) {
    if (!IsAdAvailable()) {
        return;
    }
    if (closed) {
        appOpenAd_->onClosed.Subscribe(*this, std::move(closed));
    }
    appOpenAd_->Show();
}

void AppOpenAdController::OnForeground() {
    // The removed and enabled flags are checked only on this automatic path, not in
    // ShowAdIfAvailable.
    if (!controller_.IsAdRemoved() && isAppOpenAdEnable) {
        ShowAdIfAvailable(nullptr);
    }
}

}  // namespace zidu
