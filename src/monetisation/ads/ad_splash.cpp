// The splash before an ad: the five-second timer when the scene has one, then the loading view
// for a second.

#include "monetisation/ads/ad_timer_script.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/engine/engine.h"

namespace zidu {

void AdsController::PlayAdResult(bool withSplash, AdCallback action) {
    if (withSplash) {
        ShowAdWithSplashPage(std::move(action));
    } else {
        action();
    }
}

void AdsController::ShowAdWithSplashPage(AdCallback action) {
    if (auto* timer = AdTimerScript::TryInstance()) {
        timer->Show();
        Run(CountDownAndShowAd(std::move(action)));
    } else {
        Run(WaitAndShowAd(std::move(action)));
    }
}

Task AdsController::CountDownAndShowAd(AdCallback action) {
    // The timer counts on the scaled frame clock, as the wait does.
    for (Seconds waited{}; waited < AdTimerScript::kLength;) {
        co_await NextFrame();
        const Seconds delta = Engine::Current().clock.Delta();
        if (auto* timer = AdTimerScript::TryInstance()) {
            timer->Tick(delta);
        }
        waited += delta;
    }
    Run(WaitAndShowAd(std::move(action)));
}

Task AdsController::WaitAndShowAd(AdCallback action) {
    ShowLoading(true);
    co_await Delay(1s);
    ShowLoading(false);
    action();
}

void AdsController::ShowInterstitialAdWithSplashPage() { Run(WaitAndShowInterstitial()); }

Task AdsController::WaitAndShowInterstitial() {
    ShowLoading(true);
    co_await Delay(1s);
    ShowLoading(false);
    ShowInterstitialAd(nullptr);
}

void AdsController::ShowLoading(bool shown) {
    splashShowing_ = shown;
    if (auto* loading = AdLoadingScript::TryInstance()) {
        shown ? loading->Show() : loading->Hide();
    }
}

}  // namespace zidu
