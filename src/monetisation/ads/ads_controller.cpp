/*
 * Takes the game from consent to shown ads. The constructor loads the unit config and, with ads
 * enabled, gathers consent; consent leads to Initialize, whose answer starts the app-open ad and,
 * when preloading is on, one preload for each of the three slots. The slots share Load, Preload
 * and Show, and differ only in the data of their table row. A closed ad starts the next preload
 * and a failed preload schedules another, so a slot refills itself. App-open and banner ads are
 * handed to controllers of their own.
 */
#include "monetisation/ads/ads_controller.h"

#include <cmath>

#include "platform/ads/consent.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/services/ad_revenue_tracker.h"

namespace zidu {

// One full-screen format that the controller loads itself.
struct AdsController::Slot {
    AdType type;
    ads::AdFormat format;
    // Member pointers pick this format's unit list and its force-fail switch. They are resolved at
    // each load, so a change in the settings counts from the next load on.
    std::vector<KeyValuePlacement> AdUnitConfig::*units;
    bool AdsSettings::*forceFail;
    // What a load that brought neither an ad nor an error reports.
    std::string_view noAdText;
    // Whether a show calls back on the reward, or else on the close.
    bool rewards;

    // Null until the first load succeeds. A shown ad stays here until a later load replaces it, so
    // test with Ready, not for null alone.
    std::shared_ptr<ads::Ad> ad;
    int retryAttempt = 0;
};

namespace {

constexpr std::string_view kAdNetwork = "TEST_ADS";
// A longest wait of 2^6 seconds between preloads.
constexpr int kLongestRetryExponent = 6;

}  // namespace

// Each row follows the field order of Slot and leaves `ad` and `retryAttempt` at their defaults.
// SlotOf searches by type, so the order of the rows does not matter.
AdsController::AdsController(AdsSettings options)
    : settings(options),
      slots_(std::make_unique<std::array<Slot, 3>>(std::array<Slot, 3>{
          Slot{AdType::Interstitial, ads::AdFormat::Interstitial,
               &AdUnitConfig::interstitialAdUnitIdsAndroid, &AdsSettings::forceFailInterstitialLoad,
               "Interstitial ad failed to load.", false},
          Slot{AdType::Rewarded, ads::AdFormat::Rewarded, &AdUnitConfig::rewardedAdUnitIdsAndroid,
               &AdsSettings::forceFailLoadRewarded, "Rewarded ad failed to load", true},
          Slot{AdType::RewardedInterstitial, ads::AdFormat::RewardedInterstitial,
               &AdUnitConfig::rewardedinterstitialAdUnitIdsAndroid,
               &AdsSettings::forceFailInterstitialLoadRewarded,
               "Rewarded Interstitial ad load failed", true},
      })) {
    // Comes before the check of isAdEnable, so that the unit code getters have a config to read
    // even when ads are off.
    LoadAdUnitConfig();
    if (!settings.isAdEnable) {
        return;
    }
    // Consent and initialisation answer in later frames, when the rest of the game exists.
    if (ads::ConsentInformation::instance().CanRequestAds()) {
        Initialize();
    }
    InitializeAdsConsent();
}

// Defaulted here and not in the header, because destroying the array behind `slots_` needs the
// complete Slot.
AdsController::~AdsController() = default;

void AdsController::LoadAdUnitConfig() {
    if (!config_) {
        config_ = AdUnitConfig::Load();
    }
}

// Callers keep the returned reference in callbacks that run later. That holds because the array is
// allocated once and never resized. Any type other than the three in the table throws.
AdsController::Slot& AdsController::SlotOf(AdType type) {
    for (Slot& slot : *slots_) {
        if (slot.type == type) {
            return slot;
        }
    }
    throw std::logic_error("the app-open and banner ads have holders of their own");
}

const AdsController::Slot& AdsController::SlotOf(AdType type) const {
    // The cast only shares the search; the other overload changes nothing, and the result is const
    // again.
    return const_cast<AdsController&>(*this).SlotOf(type);
}

int AdsController::RetryAttempt(AdType type) const { return SlotOf(type).retryAttempt; }

// In test mode neither the placement nor the config is looked at. Otherwise a placement that is
// not listed gives an empty string. The three getters for banner, interstitial and rewarded ads
// and the one for rewarded interstitials follow the same rule.
std::string AdsController::GetAppOpenAdUnitCode(AdPlacementEnum placement) {
    return settings.testMode ? std::string(ads::TestUnitId(ads::AdFormat::AppOpen))
                             : UnitOf(config_->appOpenAdUnitIdsAndroid, placement);
}

std::string AdsController::GetBannerUnitCode(AdPlacementEnum placement) {
    return settings.testMode ? std::string(ads::TestUnitId(ads::AdFormat::Banner))
                             : UnitOf(config_->bannerAdUnitIdsAndroid, placement);
}

std::string AdsController::GetInterstitialAdUnitCode(AdPlacementEnum placement) {
    return settings.testMode ? std::string(ads::TestUnitId(ads::AdFormat::Interstitial))
                             : UnitOf(config_->interstitialAdUnitIdsAndroid, placement);
}

std::string AdsController::GetRewardedAdUnitCode(AdPlacementEnum placement) {
    return settings.testMode ? std::string(ads::TestUnitId(ads::AdFormat::Rewarded))
                             : UnitOf(config_->rewardedAdUnitIdsAndroid, placement);
}

std::string AdsController::GetRewardedInterstitialAdUnitCode(AdPlacementEnum placement) {
    return settings.testMode ? std::string(ads::TestUnitId(ads::AdFormat::RewardedInterstitial))
                             : UnitOf(config_->rewardedinterstitialAdUnitIdsAndroid, placement);
}

ads::AdRequest AdsController::Request() const {
    ads::AdRequest request;
    if (settings.testMode) {
        request.keywords.emplace_back("Test Sample");
    }
    return request;
}

void AdsController::InitializeAdsConsent() {
    auto& consent = ads::ConsentInformation::instance();
    // Ends both paths below, the update alone and the update followed by the form. It is captured
    // by copy because those answers can come after this function has returned. An error is only
    // logged: if ads may be requested all the same, initialisation goes ahead.
    const auto completed = [this](const std::optional<std::string>& error) {
        auto& consent = ads::ConsentInformation::instance();
        if (error) {
            Log::Warning("Consent: {}", *error);
        } else {
            Log::Info("Consent status: {}", consent.CanRequestAds() ? "may request ads" : "none");
        }
        if (consent.CanRequestAds()) {
            Initialize();
        }
    };
    consent.Update({.resetAnswer = settings.isTestingConsent},
                   [completed](const std::optional<std::string>& error) {
                       auto& consent = ads::ConsentInformation::instance();
                       // The form is left for the one case where the update succeeded and ads may
                       // still not be requested.
                       if (error || consent.CanRequestAds()) {
                           completed(error);
                           return;
                       }
                       consent.LoadAndShowConsentFormIfRequired(completed);
                   });
}

void AdsController::Initialize() {
    // Consent that was given in an earlier run starts it at once, and the gathering again: the
    // second call must not start a second time.
    if (initialised_ || initialising_) {
        return;
    }
    initialising_ = true;
    ads::MobileAds::instance().Initialize(
        *this, [this](const std::vector<ads::AdapterStatus>* status) {
            // Cleared before the outcome is looked at, so that after a failure both flags are
            // false and a later Initialize can try again.
            initialising_ = false;
            if (status == nullptr) {
                Log::Warning("The ads network failed to initialise");
                initialised_ = false;
                return;
            }
            for (const auto& adapter : *status) {
                Log::Info("Adapter {} is {}", adapter.name, adapter.state);
            }
            initialised_ = true;
            // The app-open ad starts first, then the game's callback runs, and the preloads come
            // last. The callback can therefore still switch preloading on or off for this start.
            appOpen_.Start();
            if (onInit_) {
                onInit_();
            }
            if (settings.isPreloading) {
                PreloadInterstitialAd();
                PreloadRewardedAd();
                PreloadRewardedInterstitialAd();
            }
        });
}

bool AdsController::Ready(const Slot& slot) const { return slot.ad && slot.ad->CanShowAd(); }

// Calls at most one of the two callbacks, and either may be empty. A forced failure or an ad that
// is already there answers before this function returns; a real load answers through the network's
// callback.
void AdsController::Load(Slot& slot, AdPlacementEnum placement, AdCallback loaded,
                         AdTextCallback failed) {
    // Tested before readiness, so a forced failure is reported even while the slot holds an ad
    // that could be shown.
    if (settings.*slot.forceFail) {
        if (failed) {
            failed("test fail");
        }
        return;
    }
    // An ad that can still be shown is kept, and the request counts as loaded without a second
    // load.
    if (Ready(slot)) {
        if (loaded) {
            loaded();
        }
        return;
    }
    // Needs `config_` to be filled, also in test mode, where the unit found here is then passed
    // over for the test unit.
    const std::string unit = UnitOf((*config_).*slot.units, placement);
    ads::MobileAds::instance().Load(
        *this, slot.format, settings.testMode ? std::string(ads::TestUnitId(slot.format)) : unit,
        Request(),
        [this, &slot, loaded = std::move(loaded), failed = std::move(failed)](
            std::shared_ptr<ads::Ad> ad, const std::optional<std::string>& error) {
            // An error decides the outcome even if an ad came with it. With neither an ad nor an
            // error, the slot's own text is reported.
            if (error) {
                if (failed) {
                    failed(*error);
                }
                return;
            }
            if (!ad) {
                if (failed) {
                    failed(std::string(slot.noAdText));
                }
                return;
            }
            // Stored before `loaded` runs, so that the callback can show the ad at once.
            slot.ad = std::move(ad);
            slot.ad->onClosed.Subscribe(*this, [this, &slot] {
                // Read when the ad closes and not when it loads, so a SetPreloading call in
                // between decides whether the slot refills.
                if (settings.isPreloading) {
                    Preload(slot);
                }
            });
            if (loaded) {
                loaded();
            }
        });
}

void AdsController::Preload(Slot& slot) {
    Load(
        slot, AdPlacementEnum::defaultAd,
        [this, &slot] {
            slot.retryAttempt = 0;
            if (settings.isDebug) {
                Log::Info("Preloaded ad type {}", static_cast<int>(slot.type));
            }
        },
        [this, &slot](const std::string& error) {
            // Counted up before the wait is worked out: the first failure waits 2 s, the third 8
            // s, the sixth and all later ones 64 s. A success sets the count back to 0.
            ++slot.retryAttempt;
            const Seconds wait(std::exp2(std::min(kLongestRetryExponent, slot.retryAttempt)));
            if (settings.isDebug) {
                Log::Info("Preloading ad type {} failed ({}), next in {} s",
                          static_cast<int>(slot.type), error, wait.count());
            }
            After(wait, [this, &slot] { Preload(slot); });
        });
}

// Without a ready ad this returns and the callback is never called, so a caller that depends on
// the callback has to ask for readiness first.
void AdsController::Show(Slot& slot, AdCallback callback) {
    if (!Ready(slot)) {
        return;
    }
    // A reference of its own keeps the ad alive through Show, even if a handler puts a new ad into
    // the slot meanwhile.
    const auto ad = slot.ad;
    const std::string unit = UnitOf((*config_).*slot.units, AdPlacementEnum::defaultAd);
    // The unit and type are copied into the handler, so a payment is reported under the values
    // that held when the ad was shown.
    ad->onPaid.Subscribe(*this, [this, unit, type = slot.type](const ads::AdValue& value) {
        TrackRevenue(value, unit, type);
    });
    if (callback) {
        // For the two rewarded formats the callback means that the reward was earned; a player who
        // closes the ad without earning it causes no call.
        if (slot.rewards) {
            ad->onUserEarnedReward.Subscribe(*this, [callback](const ads::Reward&) { callback(); });
        } else {
            ad->onClosed.Subscribe(*this, callback);
        }
    }
    ad->Show();
}

void AdsController::TrackRevenue(const ads::AdValue& value, const std::string& unit, AdType type) {
    // The tracker is optional. Without one, or with tracking off, the payment is dropped and not
    // kept for later.
    auto* tracker = ZiduApp::Services().Get<IAdRevenueTracker>();
    if (!settings.isSendTrackRevenue || tracker == nullptr) {
        return;
    }
    tracker->TrackAdRevenue({.value = static_cast<double>(value.value),
                             .adNetwork = std::string(kAdNetwork),
                             .adUnit = unit,
                             .adSource = std::string(ads::Ad::kAdapterClassName),
                             .adType = static_cast<int>(type),
                             .currency = value.currencyCode,
                             .precision = std::string(ads::NameOf(value.precision))});
}

// The placement is ignored, since the app-open controller loads one fixed unit.
void AdsController::RequestAndLoadAppOpenAd(AdPlacementEnum, AdCallback loaded,
                                            AdTextCallback failed) {
    appOpen_.RequestAndLoad(std::move(loaded), std::move(failed));
}

void AdsController::ShowAppOpenAd(AdCallback closed) {
    appOpen_.ShowAdIfAvailable(std::move(closed));
}

void AdsController::RequestAndLoadInterstitialAd(AdPlacementEnum placement, AdCallback loaded,
                                                 AdTextCallback failed) {
    Load(SlotOf(AdType::Interstitial), placement, std::move(loaded), std::move(failed));
}

void AdsController::ShowInterstitialAd(AdCallback closed) {
    Show(SlotOf(AdType::Interstitial), std::move(closed));
}

void AdsController::RequestAndLoadRewardedAd(AdPlacementEnum placement, AdCallback loaded,
                                             AdTextCallback failed) {
    Load(SlotOf(AdType::Rewarded), placement, std::move(loaded), std::move(failed));
}

void AdsController::ShowRewardedAd(AdCallback rewarded) {
    Show(SlotOf(AdType::Rewarded), std::move(rewarded));
}

void AdsController::RequestAndLoadRewardedInterstitialAd(AdPlacementEnum placement,
                                                         AdCallback loaded, AdTextCallback failed) {
    Load(SlotOf(AdType::RewardedInterstitial), placement, std::move(loaded), std::move(failed));
}

void AdsController::ShowRewardedInterstitialAd(AdCallback rewarded) {
    Show(SlotOf(AdType::RewardedInterstitial), std::move(rewarded));
}

void AdsController::PreloadRewardedInterstitialAd() {
    Preload(SlotOf(AdType::RewardedInterstitial));
}
bool AdsController::IsRewardedInterstitialAdReady() {
    return Ready(SlotOf(AdType::RewardedInterstitial));
}
void AdsController::PreloadRewardedAd() { Preload(SlotOf(AdType::Rewarded)); }
bool AdsController::IsRewardedAdReady() { return Ready(SlotOf(AdType::Rewarded)); }
void AdsController::PreloadInterstitialAd() { Preload(SlotOf(AdType::Interstitial)); }
bool AdsController::IsInterstitialAdReady() { return Ready(SlotOf(AdType::Interstitial)); }

int AdsController::BannerHeight() {
    // A full-width anchored banner on a portrait phone: 50 density-free pixels up to 400 wide,
    // then an eighth of the width, capped at 90.
    constexpr int kPortraitWidth = 1080 / 3;
    // Here the width is 360, an eighth of it is 45, and the clamp raises that to 50.
    return std::clamp(kPortraitWidth / 8, 50, 90);
}

}  // namespace zidu
