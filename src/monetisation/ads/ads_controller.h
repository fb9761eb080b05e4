/*
 * Declares the controller that owns the game's ads, from its settings to the state of each format.
 * Control runs from the unit config to consent, then Initialize, then loading, and last showing.
 * The three full-screen slots are handled by shared private functions, while app-open and banner
 * ads sit in member controllers that refer back to this object. For a single format, ask whether
 * the ad is ready before showing it, since a show without a ready ad does nothing and leaves its
 * callback uncalled.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "monetisation/ads/ad_unit_config.h"
#include "monetisation/ads/app_open_ad_controller.h"
#include "monetisation/ads/banner_view_controller.h"
#include "platform/ads/mobile_ads.h"
#include "platform/engine/owner.h"
#include "platform/engine/singleton.h"
#include "shell/services/ad_controller.h"
#include "shell/services/analytics_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// The ad formats, numbered as the analytics number them.
using AdType = IAnalyticService::AdType;

// The scene's settings of the ad controller. Without `isAdEnable` nothing is asked or loaded, and
// without `isPreloading` only the app-open ad is ever ready.
struct AdsSettings {
    // Loads of the three slots and the unit code getters use the network's test units, and
    // requests carry a test keyword.
    bool testMode = false;
    bool isSendTrackRevenue = false;
    bool forceFailLoadRewarded = false;
    // Belongs to the rewarded interstitial; the next switch belongs to the plain interstitial. The
    // names are easy to swap.
    bool forceFailInterstitialLoadRewarded = false;
    bool forceFailInterstitialLoad = false;
    // Makes RequestAndLoad of the app-open controller fail. Its LoadAd, which runs at the start
    // and after each close, does not ask this switch.
    bool forceFailAppOpenLoad = false;
    // The constructor reads it once, to decide whether consent is gathered. Initialize does not
    // check it.
    bool isAdEnable = false;
    // Read when initialisation succeeds and whenever a slot's ad closes. Switching it on later
    // therefore loads nothing by itself until one of these happens or a preload function is
    // called.
    bool isPreloading = false;
    bool isDebug = false;
    bool enableBanner = false;
    // The consent form is asked again at each start.
    bool isTestingConsent = false;
};

// The one way of the game to the ads network: consent, initialisation, preloads with retries,
// the show chains and the load-and-show chains, which end with a house ad when attached.
class AdsController final : public Singleton<AdsController>,
                            public Registered<IAdController>,
                            public Owner {
public:
    explicit AdsController(AdsSettings settings);
    ~AdsController() override;

    bool IsAdEnable() const override { return settings.isAdEnable; }
    bool IsAdRemoved() const override { return adRemoved_; }
    void SetAdRemoved(bool removed) override { adRemoved_ = removed; }
    bool IsInitialized() const override { return initialised_; }
    // Sets the flag and nothing more. After a call with true, Initialize returns early and starts
    // neither the app-open ad nor the preloads.
    void SetInitialized(bool initialised) override { initialised_ = initialised; }
    const AdCallback& OnInit() const override { return onInit_; }
    // Replaces the earlier callback. It runs when an initialisation succeeds, so one that is set
    // after that moment is not called for it.
    void SetOnInit(AdCallback onInit) override { onInit_ = std::move(onInit); }

    // Loads once; further calls keep the config that is already there.
    void LoadAdUnitConfig() override;

    std::string GetAppOpenAdUnitCode(AdPlacementEnum placement) override;
    std::string GetBannerUnitCode(AdPlacementEnum placement) override;
    std::string GetInterstitialAdUnitCode(AdPlacementEnum placement) override;
    std::string GetRewardedAdUnitCode(AdPlacementEnum placement) override;
    std::string GetRewardedInterstitialAdUnitCode(AdPlacementEnum placement) override;

    void InitializeAdsConsent() override;
    void Initialize() override;

    void RequestAndLoadAppOpenAd(AdPlacementEnum placement, AdCallback loaded,
                                 AdTextCallback failed) override;
    void ShowAppOpenAd(AdCallback closed) override;
    void RequestAndLoadInterstitialAd(AdPlacementEnum placement, AdCallback loaded,
                                      AdTextCallback failed) override;
    void ShowInterstitialAd(AdCallback closed) override;
    void RequestAndLoadRewardedAd(AdPlacementEnum placement, AdCallback loaded,
                                  AdTextCallback failed) override;
    void ShowRewardedAd(AdCallback rewarded) override;
    void RequestAndLoadRewardedInterstitialAd(AdPlacementEnum placement, AdCallback loaded,
                                              AdTextCallback failed) override;
    void ShowRewardedInterstitialAd(AdCallback rewarded) override;

    void RequestRewardedOrRewardedInterstitialOrInterstitialOrAppOpen(AdCallback success,
                                                                      AdTextCallback failure,
                                                                      bool withSplash) override;
    void RequestInterstitialOrAppOpen(AdCallback success, AdTextCallback failure,
                                      bool withSplash) override;
    void VideoFailedToLoad(const std::string& error) override;
    void RewardedInterstitialFailedToLoad(const std::string& error) override;
    void InterstitialFailedToLoad(const std::string& error) override;
    void AppOpenFailedToLoad(const std::string& error) override;

    void RequestAndLoadRewardedAdTest() override;
    void RequestAndLoadInterstitialAdTest() override;
    void RequestAndLoadRewardedInterstitialAdTest() override;

    void ShowInterstitialAdWithSplashPage() override;
    // Shows the interstitial without a callback, so the caller is not told when it closes.
    Task WaitAndShowInterstitial() override;
    // With splash: the timer overlay when there is one, then the loading view for a second.
    void PlayAdResult(bool withSplash, AdCallback action) override;
    // With the timer the action runs after about six seconds, five of countdown and one of loading
    // view; without it, after about one.
    void ShowAdWithSplashPage(AdCallback action) override;
    Task CountDownAndShowAd(AdCallback action) override;
    Task WaitAndShowAd(AdCallback action) override;
    // True only while the loading view's second runs, not during the countdown before it, and also
    // when the scene has no loading view.
    bool SplashShowing() const { return splashShowing_; }

    // For trying the ads out by hand; nothing in the game calls these.
    void RequestAdRewardChain();
    void RequestInterstitialChain();
    void RequestRewardedInterstitialChain();

    void AddHouseAdToFailOfRewarded(IHouseAdService* service) override;
    void AddHouseAdToFailOfInterstitial(IHouseAdService* service) override;

    int BannerHeight() override;
    void ShowBanner() override { banner_.ShowBanner(); }
    void HideBanner() override { banner_.HideBanner(); }

    void PreloadRewardedInterstitialAd() override;
    bool IsRewardedInterstitialAdReady() override;
    void PreloadRewardedAd() override;
    bool IsRewardedAdReady() override;
    void PreloadInterstitialAd() override;
    bool IsInterstitialAdReady() override;

    bool IsInterstitialChainReady() override;
    void ShowInterstitialChain(AdCallback onAdClosed) override;
    bool IsRewardedChainReady() override;
    void ShowRewardedChain(AdCallback onReward) override;

    bool IsPreloading() const override { return settings.isPreloading; }
    void SetPreloading(bool preloading) override { settings.isPreloading = preloading; }

    // Stops only the automatic show on return to the foreground. ShowAppOpenAd still shows an
    // available ad.
    void DisableAppOpen() override { appOpen_.isAppOpenAdEnable = false; }
    void EnableAppOpen() override { appOpen_.isAppOpenAdEnable = true; }
    // The same flag as SetAdRemoved. The app-open ad asks it on return to the foreground; Load and
    // Show of the slots do not.
    void TurnOffAd() override { adRemoved_ = true; }
    void TurnOnAd() override { adRemoved_ = false; }

    // Reports a paid impression of a shown ad, when revenue tracking is on.
    void TrackRevenue(const ads::AdValue& value, const std::string& unit, AdType type);
    // Consecutive failed preloads of a full-screen format other than app-open.
    int RetryAttempt(AdType type) const;

    AdsSettings settings;

private:
    // The app-open controller builds its loads with the private Request, so that test mode reaches
    // them too.
    friend class AppOpenAdController;
    struct Slot;

    Slot& SlotOf(AdType type);
    const Slot& SlotOf(AdType type) const;
    bool Ready(const Slot& slot) const;
    void Load(Slot& slot, AdPlacementEnum placement, AdCallback loaded, AdTextCallback failed);
    void Preload(Slot& slot);
    void Show(Slot& slot, AdCallback callback);
    ads::AdRequest Request() const;
    void ShowLoading(bool shown);

    // Filled by the constructor. Load, Show and, outside test mode, the unit code getters
    // dereference it without a check.
    std::optional<AdUnitConfig> config_;
    AdCallback onInit_;
    // Behind a pointer because Slot is only declared here. The fixed address also lets pending
    // callbacks keep references to a slot.
    std::unique_ptr<std::array<Slot, 3>> slots_;
    AppOpenAdController appOpen_{*this};
    BannerViewController banner_{*this};
    bool adRemoved_ = false;
    bool initialised_ = false;
    // True from the call of Initialize until its answer, so that a second call in between does not
    // start again.
    bool initialising_ = false;
    bool splashShowing_ = false;

    // A plain pointer that the defaulted destructor does not free; the service has to outlive its
    // use here.
    IHouseAdService* houseAdService_ = nullptr;
    bool addHouseAdToChainRewarded_ = false;
    bool addHouseAdToChainInterstitial_ = false;
    AdCallback onUserEarnedReward_;
    AdTextCallback failedToLoadAnyAd_;
    AdCallback onInterstitialChainAdShowed_;
    AdTextCallback onInterstitialChainAdFailed_;
    bool showWithSplash_ = false;
};

}  // namespace zidu
