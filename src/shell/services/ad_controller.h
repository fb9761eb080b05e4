#pragma once

#include <functional>
#include <string>

#include "platform/engine/task.h"
#include "shell/zidu_app.h"

namespace zidu {

// Where an ad is asked for. Every request of the game is for the default placement.
enum class AdPlacementEnum { defaultAd = 0 };

using AdCallback = std::function<void()>;
using AdTextCallback = std::function<void(const std::string&)>;

// A cross-promotion of one of our other games, for when the ads network has nothing.
class IHouseAdService {
public:
    virtual ~IHouseAdService() = default;
    // Calls back once the player has closed it.
    virtual void ShowAd(AdCallback onClosed) = 0;
    // A configuration as the title data gives it: in force at once, and kept for the next start.
    virtual void TakeConfig(const std::string& json) = 0;
};

// Advertisements. It is registered only where ads are built in, so callers check that it is.
// The show chains show only what is loaded already; the load-and-show chains load first.
class IAdController {
public:
    virtual ~IAdController() = default;

    virtual bool IsAdEnable() const = 0;
    virtual bool IsAdRemoved() const = 0;
    virtual void SetAdRemoved(bool removed) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetInitialized(bool initialised) = 0;
    virtual const AdCallback& OnInit() const = 0;
    virtual void SetOnInit(AdCallback onInit) = 0;

    virtual void LoadAdUnitConfig() = 0;
    virtual std::string GetAppOpenAdUnitCode(AdPlacementEnum placement) = 0;
    virtual std::string GetBannerUnitCode(AdPlacementEnum placement) = 0;
    virtual std::string GetInterstitialAdUnitCode(AdPlacementEnum placement) = 0;
    virtual std::string GetRewardedAdUnitCode(AdPlacementEnum placement) = 0;
    virtual std::string GetRewardedInterstitialAdUnitCode(AdPlacementEnum placement) = 0;

    virtual void InitializeAdsConsent() = 0;
    virtual void Initialize() = 0;

    virtual void RequestAndLoadAppOpenAd(AdPlacementEnum placement, AdCallback loaded,
                                         AdTextCallback failed) = 0;
    virtual void ShowAppOpenAd(AdCallback closed) = 0;
    virtual void RequestAndLoadInterstitialAd(AdPlacementEnum placement, AdCallback loaded,
                                              AdTextCallback failed) = 0;
    virtual void ShowInterstitialAd(AdCallback closed) = 0;
    virtual void RequestAndLoadRewardedAd(AdPlacementEnum placement, AdCallback loaded,
                                          AdTextCallback failed) = 0;
    virtual void ShowRewardedAd(AdCallback rewarded) = 0;
    virtual void RequestAndLoadRewardedInterstitialAd(AdPlacementEnum placement, AdCallback loaded,
                                                      AdTextCallback failed) = 0;
    virtual void ShowRewardedInterstitialAd(AdCallback rewarded) = 0;

    virtual void RequestRewardedOrRewardedInterstitialOrInterstitialOrAppOpen(
        AdCallback success, AdTextCallback failure, bool withSplash) = 0;
    virtual void RequestInterstitialOrAppOpen(AdCallback success, AdTextCallback failure,
                                              bool withSplash) = 0;
    // The rewarded chain's steps after a format failed to load.
    virtual void VideoFailedToLoad(const std::string& error) = 0;
    virtual void RewardedInterstitialFailedToLoad(const std::string& error) = 0;
    virtual void InterstitialFailedToLoad(const std::string& error) = 0;
    virtual void AppOpenFailedToLoad(const std::string& error) = 0;

    // Each loads one format and shows it at once, for trying the network out.
    virtual void RequestAndLoadRewardedAdTest() = 0;
    virtual void RequestAndLoadInterstitialAdTest() = 0;
    virtual void RequestAndLoadRewardedInterstitialAdTest() = 0;

    // The splash overlays before an ad: the loading view for a second, after the five-second
    // timer when there is one. Nothing in the game asks for them.
    virtual void ShowInterstitialAdWithSplashPage() = 0;
    virtual Task WaitAndShowInterstitial() = 0;
    virtual void PlayAdResult(bool withSplash, AdCallback action) = 0;
    virtual void ShowAdWithSplashPage(AdCallback action) = 0;
    virtual Task CountDownAndShowAd(AdCallback action) = 0;
    virtual Task WaitAndShowAd(AdCallback action) = 0;

    // None keeps what the other chain has.
    virtual void AddHouseAdToFailOfRewarded(IHouseAdService* service) = 0;
    virtual void AddHouseAdToFailOfInterstitial(IHouseAdService* service) = 0;

    virtual int BannerHeight() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void PreloadRewardedInterstitialAd() = 0;
    virtual bool IsRewardedInterstitialAdReady() = 0;
    virtual void PreloadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void PreloadInterstitialAd() = 0;
    virtual bool IsInterstitialAdReady() = 0;

    virtual bool IsInterstitialChainReady() = 0;
    // Interstitial, else app-open; calls back on its close. Shows nothing when neither is ready.
    virtual void ShowInterstitialChain(AdCallback onAdClosed) = 0;
    virtual bool IsRewardedChainReady() = 0;
    // Rewarded or rewarded interstitial call back on the reward, interstitial or app-open on
    // the close. One that is closed before its reward never calls back.
    virtual void ShowRewardedChain(AdCallback onReward) = 0;

    virtual bool IsPreloading() const = 0;
    virtual void SetPreloading(bool preloading) = 0;

    // While disabled, coming back to the game shows no app-open ad.
    virtual void DisableAppOpen() = 0;
    virtual void EnableAppOpen() = 0;
    // Only the app-open ad on coming back is turned off; the chains still show it.
    virtual void TurnOffAd() = 0;
    virtual void TurnOnAd() = 0;
};

// None where ads are not built in, or where no services are (a test of one feature alone).
inline IAdController* FindAdController() {
    auto* registry = ServiceRegistry::TryInstance();
    return registry == nullptr ? nullptr : registry->Get<IAdController>();
}

}  // namespace zidu
