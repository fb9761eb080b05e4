#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/event.h"
#include "platform/engine/owner.h"
#include "platform/engine/singleton.h"
#include "platform/engine/task.h"

namespace zidu::ads {

enum class AdFormat { Banner, Rewarded, Interstitial, RewardedInterstitial, AppOpen };

enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };
std::string_view NameOf(PrecisionType precision);

// One paid impression. `value` is in millionths of the currency's unit.
struct AdValue {
    std::int64_t value = 0;
    std::string currencyCode;
    PrecisionType precision = PrecisionType::Unknown;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// The network's published units for trying a format out; they always fill.
std::string_view TestUnitId(AdFormat format);

struct AdRequest {
    std::vector<std::string> keywords;
};

// How the test network answers the loads of one ad unit.
struct UnitBehaviour {
    enum class Answer { Fill, Error, Nothing };
    Answer answer = Answer::Fill;
    Seconds loadTime = 1.5s;
    std::string error = "No fill.";
    std::int64_t paidValue = 1500;  // millionths, as `AdValue::value`
    // Its ads load, and then fail when they are shown.
    bool showFails = false;
};

struct MobileAdsSettings {
    // Units that are not listed behave as `otherUnits`.
    std::map<std::string, UnitBehaviour, std::less<>> units;
    UnitBehaviour otherUnits;
    Seconds initialisationTime = 0.3s;
    bool initialises = true;
    // Frame time from the start of a full-screen ad until its close control appears.
    Seconds closeControlAfter = 5s;
    // Frame time that a rewarded format must be watched for its reward.
    Seconds rewardedLength = 15s;
};

class MobileAds;

// A loaded full-screen ad. It can be shown once; it then reports its impression and paid value,
// a reward when it was watched to the end, and exactly one close. A show that it could take and
// then failed reports the failure and that one close all the same, since callers wait for it.
class Ad {
public:
    Ad(AdFormat format, std::string unitId, std::int64_t paidValue, bool showFails = false);

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    // The mediation adapter that filled it, as the response information names it.
    static constexpr std::string_view kAdapterClassName = "ZiduTestNetworkAdapter";

    bool CanShowAd() const { return state_ == State::Loaded; }
    // A second show, or a show after Destroy(), reports a failure to show.
    void Show();
    void Destroy();

    Event<> onImpression;
    Event<AdValue> onPaid;
    Event<Reward> onUserEarnedReward;
    Event<> onClicked;
    Event<> onClosed;
    Event<std::string> onFailedToShow;

private:
    friend class MobileAds;
    enum class State { Loaded, Waiting, Showing, Done, Destroyed };

    const AdFormat format_;
    const std::string unitId_;
    const std::int64_t paidValue_;
    const bool showFails_;
    State state_ = State::Loaded;
    std::weak_ptr<Ad> self_;
};

struct AdapterStatus {
    std::string name;
    std::string state;  // "Ready" or "NotReady"
};

// Our own ads network, on the frame clock. Loads take time and fill, fail or give nothing as the
// settings say; full-screen ads are shown one at a time by the ad overlay, in the order asked.
class MobileAds : public Singleton<MobileAds>, public Owner {
public:
    using LoadDone = std::function<void(std::shared_ptr<Ad>, std::optional<std::string> error)>;

    explicit MobileAds(MobileAdsSettings settings = {});

    // Answers in a later frame, with no status when initialisation failed, unless the
    // requester has gone by then.
    void Initialize(const Lifetime& requester,
                    std::function<void(const std::vector<AdapterStatus>*)> done);
    // Answers in a later frame with an ad, an error, or neither, unless the requester has gone.
    void Load(const Lifetime& requester, AdFormat format, std::string unitId, AdRequest request,
              LoadDone done);
    int LoadsOf(std::string_view unitId) const;

    // What the overlay draws: the ad on screen, or none.
    const Ad* Showing() const { return showing_.get(); }
    Seconds Watched() const { return watched_; }
    bool CanClose() const;
    bool IsRewardedFormat() const;
    void Close();
    void Click();
    // Raised when an ad comes on or leaves the screen, and each frame while one is on it.
    Event<> onScreenChanged;

    MobileAdsSettings settings;

private:
    friend class Ad;
    void Present(std::shared_ptr<Ad> ad);
    void FailShow(std::shared_ptr<Ad> ad);
    void StartNext();
    Task Play(std::shared_ptr<Ad> ad);
    const UnitBehaviour& BehaviourOf(std::string_view unitId) const;

    std::map<std::string, int, std::less<>> loads_;
    std::deque<std::shared_ptr<Ad>> waiting_;
    std::shared_ptr<Ad> showing_;
    Seconds watched_{};
    bool rewarded_ = false;
};

}  // namespace zidu::ads
