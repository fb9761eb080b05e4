// The load-and-show chains: each format in turn, the next one when a load fails, and a house ad
// at the end when one is attached.

#include "monetisation/ads/ads_controller.h"
#include "platform/engine/log.h"

namespace zidu {

// True when ShowInterstitialChain would find an ad to show, as both ask the same two questions.
bool AdsController::IsInterstitialChainReady() {
    return IsInterstitialAdReady() || appOpen_.IsAdAvailable();
}

// With neither ad ready, nothing is shown and onAdClosed is not called, so a caller that waits for
// it must ask IsInterstitialChainReady first.
void AdsController::ShowInterstitialChain(AdCallback onAdClosed) {
    if (IsInterstitialAdReady()) {
        ShowInterstitialAd(std::move(onAdClosed));
    } else if (appOpen_.IsAdAvailable()) {
        appOpen_.ShowAdIfAvailable(std::move(onAdClosed));
    }
}

bool AdsController::IsRewardedChainReady() {
    return IsRewardedAdReady() || IsRewardedInterstitialAdReady() || IsInterstitialChainReady();
}

void AdsController::ShowRewardedChain(AdCallback onReward) {
    if (IsRewardedAdReady()) {
        ShowRewardedAd(std::move(onReward));
    } else if (IsRewardedInterstitialAdReady()) {
        ShowRewardedInterstitialAd(std::move(onReward));
    } else {
        // The reward callback goes in as onAdClosed, so with these fallback ads the reward comes
        // from the closing callback.
        ShowInterstitialChain(std::move(onReward));
    }
}

void AdsController::RequestRewardedOrRewardedInterstitialOrInterstitialOrAppOpen(
    AdCallback success, AdTextCallback failure, bool withSplash) {
    // The callbacks are stored because the chain runs on across several loads. They are read when
    // an ad is shown, so a new request made during a load replaces them for that one too. The
    // lambdas hold `this`, so the controller must outlive the loads.
    onUserEarnedReward_ = std::move(success);
    failedToLoadAnyAd_ = std::move(failure);
    showWithSplash_ = withSplash;
    // Each failure handler starts the next load: rewarded, rewarded interstitial, interstitial,
    // app open, then the house ad. If the first two fail and the third loads, ShowInterstitialAd
    // gets the stored reward callback and the later steps are not tried.
    RequestAndLoadRewardedAd(
        AdPlacementEnum::defaultAd,
        [this] { PlayAdResult(showWithSplash_, [this] { ShowRewardedAd(onUserEarnedReward_); }); },
        [this](const std::string& error) { VideoFailedToLoad(error); });
}

// The error is dropped, since other formats are still to be tried; the caller hears only the app
// open error.
void AdsController::VideoFailedToLoad(const std::string&) {
    RequestAndLoadRewardedInterstitialAd(
        AdPlacementEnum::defaultAd,
        [this] {
            PlayAdResult(showWithSplash_,
                         [this] { ShowRewardedInterstitialAd(onUserEarnedReward_); });
        },
        [this](const std::string& error) { RewardedInterstitialFailedToLoad(error); });
}

void AdsController::RewardedInterstitialFailedToLoad(const std::string&) {
    RequestAndLoadInterstitialAd(
        AdPlacementEnum::defaultAd,
        [this] {
            PlayAdResult(showWithSplash_, [this] { ShowInterstitialAd(onUserEarnedReward_); });
        },
        [this](const std::string& error) { InterstitialFailedToLoad(error); });
}

void AdsController::InterstitialFailedToLoad(const std::string&) {
    RequestAndLoadAppOpenAd(
        AdPlacementEnum::defaultAd,
        [this] { PlayAdResult(showWithSplash_, [this] { ShowAppOpenAd(onUserEarnedReward_); }); },
        [this](const std::string& error) { AppOpenFailedToLoad(error); });
}

void AdsController::AppOpenFailedToLoad(const std::string& error) {
    // The callback may be empty: RequestAdRewardChain passes nullptr.
    if (failedToLoadAnyAd_) {
        failedToLoadAnyAd_(error);
    }
    // The failure has been reported by now, yet the house ad still gets the success callback, so
    // one request can lead to both.
    if (addHouseAdToChainRewarded_ && houseAdService_ != nullptr) {
        PlayAdResult(showWithSplash_, [this] { houseAdService_->ShowAd(onUserEarnedReward_); });
    }
}

void AdsController::RequestInterstitialOrAppOpen(AdCallback success, AdTextCallback failure,
                                                 bool withSplash) {
    // This chain has callbacks of its own, but showWithSplash_ is shared with the rewarded chain,
    // so the later request decides it for both.
    onInterstitialChainAdShowed_ = std::move(success);
    onInterstitialChainAdFailed_ = std::move(failure);
    showWithSplash_ = withSplash;
    RequestAndLoadInterstitialAd(
        AdPlacementEnum::defaultAd,
        [this] {
            PlayAdResult(showWithSplash_,
                         [this] { ShowInterstitialAd(onInterstitialChainAdShowed_); });
        },
        [this](const std::string&) {
            RequestAndLoadAppOpenAd(
                AdPlacementEnum::defaultAd,
                [this] {
                    PlayAdResult(showWithSplash_,
                                 [this] { ShowAppOpenAd(onInterstitialChainAdShowed_); });
                },
                [this](const std::string& error) {
                    if (onInterstitialChainAdFailed_) {
                        onInterstitialChainAdFailed_(error);
                    }
                    if (addHouseAdToChainInterstitial_ && houseAdService_ != nullptr) {
                        PlayAdResult(showWithSplash_, [this] {
                            houseAdService_->ShowAd(onInterstitialChainAdShowed_);
                        });
                    }
                });
        });
}

void AdsController::AddHouseAdToFailOfRewarded(IHouseAdService* service) {
    // A null service leaves the earlier one in place. Both chains share one pointer, which must
    // stay valid while they can use it: attach A here and then B for interstitials, and both
    // chains show B.
    if (service != nullptr) {
        houseAdService_ = service;
        addHouseAdToChainRewarded_ = true;
    }
}

void AdsController::AddHouseAdToFailOfInterstitial(IHouseAdService* service) {
    if (service != nullptr) {
        houseAdService_ = service;
        // The flag is separate for each chain, so this does not add a house ad to the rewarded
        // one.
        addHouseAdToChainInterstitial_ = true;
    }
}

void AdsController::RequestAndLoadRewardedAdTest() {
    // Tries this one format and shows it once loaded; with no failure handler, no other format
    // follows.
    RequestAndLoadRewardedAd(
        AdPlacementEnum::defaultAd, [this] { ShowRewardedAd([] {}); }, nullptr);
}

void AdsController::RequestAndLoadInterstitialAdTest() {
    RequestAndLoadInterstitialAd(
        AdPlacementEnum::defaultAd, [this] { ShowInterstitialAd(nullptr); }, nullptr);
}

void AdsController::RequestAndLoadRewardedInterstitialAdTest() {
    RequestAndLoadRewardedInterstitialAd(
        AdPlacementEnum::defaultAd, [this] { ShowRewardedInterstitialAd([] {}); }, nullptr);
}

void AdsController::RequestAdRewardChain() {
    RequestRewardedOrRewardedInterstitialOrInterstitialOrAppOpen(
        [] { Log::Info("Reward getting"); }, nullptr, false);
}

void AdsController::RequestInterstitialChain() {
    RequestInterstitialOrAppOpen(nullptr, nullptr, true);
}

void AdsController::RequestRewardedInterstitialChain() {
    // Goes through the single-format request, so a failed load does not move on to another format.
    RequestAndLoadRewardedInterstitialAdTest();
}

}  // namespace zidu
