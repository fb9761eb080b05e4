/*
 * Answers ad loads and runs full-screen ads on the frame clock. A load is counted, then answered
 * after its unit's delay with an ad, an error or nothing; a filled ad carries a weak reference to
 * itself so that it can later hand itself over. Showing it puts it in a queue. When the screen is
 * free, the front ad becomes showing_, and a coroutine reports its impression, payment and reward
 * for as long as showing_ holds it. Closing clears showing_, tells the listeners and moves the
 * queue on.
 */
#include "platform/ads/mobile_ads.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace zidu::ads {
namespace {

bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace

std::string_view NameOf(PrecisionType precision) {
    switch (precision) {
        case PrecisionType::Estimated: return "Estimated";
        case PrecisionType::PublisherProvided: return "PublisherProvided";
        case PrecisionType::Precise: return "Precise";
        case PrecisionType::Unknown: break;
    }
    return "Unknown";
}

std::string_view TestUnitId(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "zidu-test/banner";
        case AdFormat::Rewarded: return "zidu-test/rewarded";
        case AdFormat::Interstitial: return "zidu-test/interstitial";
        case AdFormat::RewardedInterstitial: return "zidu-test/rewarded-interstitial";
        case AdFormat::AppOpen: break;
    }
    return "zidu-test/app-open";
}

Ad::Ad(AdFormat format, std::string unitId, std::int64_t paidValue, bool showFails)
    : format_(format), unitId_(std::move(unitId)), paidValue_(paidValue), showFails_(showFails) {}

void Ad::Show() {
    // Load sets self_; the strong reference taken here is what the queue or the delayed failure
    // keeps, so the ad outlives a caller that drops its own.
    auto self = self_.lock();
    if (state_ != State::Loaded || !self) {
        onFailedToShow.Raise(state_ == State::Destroyed ? "The ad was destroyed."
                                                        : "The ad was shown already.");
        return;
    }
    if (showFails_) {
        state_ = State::Done;
        MobileAds::instance().FailShow(std::move(self));
        return;
    }
    // Set before Present, which turns the state to Showing at once when the screen is free; set
    // after it, Waiting would overwrite that.
    state_ = State::Waiting;
    MobileAds::instance().Present(std::move(self));
}

void Ad::Destroy() {
    // An ad on the screen stays there until it is closed.
    if (state_ == State::Loaded) {
        // A waiting ad is left alone too: it keeps its place in the queue and is still presented.
        state_ = State::Destroyed;
    }
}

MobileAds::MobileAds(MobileAdsSettings options) : settings(std::move(options)) {}

void MobileAds::Initialize(const Lifetime& requester,
                           std::function<void(const std::vector<AdapterStatus>*)> done) {
    After(settings.initialisationTime, [this, alive = requester.token(), done = std::move(done)] {
        if (alive.expired()) {
            return;
        }
        if (!settings.initialises) {
            done(nullptr);
            return;
        }
        // Lives only for this call, so the receiver must copy what it wants to keep.
        const std::vector<AdapterStatus> status{{std::string(Ad::kAdapterClassName), "Ready"}};
        done(&status);
    });
}

const UnitBehaviour& MobileAds::BehaviourOf(std::string_view unitId) const {
    static const UnitBehaviour kTestUnit;
    if (unitId.starts_with("zidu-test/")) {
        return kTestUnit;
    }
    const auto found = settings.units.find(unitId);
    return found == settings.units.end() ? settings.otherUnits : found->second;
}

void MobileAds::Load(const Lifetime& requester, AdFormat format, std::string unitId, AdRequest,
                     LoadDone done) {
    // Counts requests, not fills, and must come before unitId is moved into the callback.
    ++loads_[unitId];
    // Copied, so that a change of settings while the load is under way does not alter its answer.
    const UnitBehaviour behaviour = BehaviourOf(unitId);
    After(behaviour.loadTime, [format, behaviour, alive = requester.token(),
                               unitId = std::move(unitId), done = std::move(done)] {
        if (alive.expired()) {
            return;
        }
        switch (behaviour.answer) {
            case UnitBehaviour::Answer::Fill: {
                auto ad =
                    std::make_shared<Ad>(format, unitId, behaviour.paidValue, behaviour.showFails);
                ad->self_ = ad;
                done(std::move(ad), std::nullopt);
                return;
            }
            case UnitBehaviour::Answer::Error: done(nullptr, behaviour.error); return;
            case UnitBehaviour::Answer::Nothing: done(nullptr, std::nullopt); return;
        }
    });
}

int MobileAds::LoadsOf(std::string_view unitId) const {
    const auto found = loads_.find(unitId);
    return found == loads_.end() ? 0 : found->second;
}

bool MobileAds::CanClose() const { return showing_ && watched_ >= settings.closeControlAfter; }

bool MobileAds::IsRewardedFormat() const { return showing_ && IsRewarded(showing_->format()); }

void MobileAds::Present(std::shared_ptr<Ad> ad) {
    waiting_.push_back(std::move(ad));
    if (!showing_) {
        StartNext();
    }
}

void MobileAds::FailShow(std::shared_ptr<Ad> ad) {
    // In a later frame, as a close that follows a show would come.
    After(0s, [ad = std::move(ad)] {
        ad->onFailedToShow.Raise("The ad failed to show.");
        ad->onClosed.Raise();
    });
}

void MobileAds::StartNext() {
    if (waiting_.empty()) {
        return;
    }
    showing_ = std::move(waiting_.front());
    waiting_.pop_front();
    showing_->state_ = Ad::State::Showing;
    watched_ = Seconds::zero();
    rewarded_ = false;
    Run(Play(showing_));
    onScreenChanged.Raise();
}

Task MobileAds::Play(std::shared_ptr<Ad> ad) {
    co_await NextFrame();
    // If the ad left the screen during that first frame, it reports no impression and no payment.
    if (showing_ != ad) {
        co_return;
    }
    ad->onImpression.Raise();
    ad->onPaid.Raise(AdValue{ad->paidValue_, "USD", PrecisionType::Estimated});
    while (showing_ == ad) {
        watched_ += Engine::Current().clock.Delta();
        // With the default settings the close control comes at 5 s and the reward at 15 s, so an
        // ad closed at 9 s earns nothing. The condition on time stays true in later frames;
        // rewarded_ is what keeps the reward to one.
        if (IsRewarded(ad->format()) && !rewarded_ && watched_ >= settings.rewardedLength) {
            rewarded_ = true;
            ad->onUserEarnedReward.Raise(Reward{"coins", 1});
        }
        onScreenChanged.Raise();
        co_await NextFrame();
    }
}

void MobileAds::Click() {
    if (showing_) {
        showing_->onClicked.Raise();
    }
}

void MobileAds::Close() {
    if (!CanClose()) {
        return;
    }
    // Keeps the ad alive through the events below while showing_ is already empty, which also ends
    // the ad's Play loop at its next check.
    const auto closed = std::exchange(showing_, nullptr);
    closed->state_ = Ad::State::Done;
    onScreenChanged.Raise();
    closed->onClosed.Raise();
    StartNext();
}

}  // namespace zidu::ads
