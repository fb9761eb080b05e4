/*
 * Drives the ad controller on a test network where each ad unit can be told to fill, fail, stay
 * silent or fail to show. Start builds the controller, Step and Wait move the frames on, and
 * WatchAndClose plays and closes the ad on the screen. What counts is the number of loads,
 * callbacks and house ads that result. With preloading on, loads begin in Start, so answers meant
 * for those first loads are set before it.
 */
#include <set>

#include "monetisation/ads/ad_timer_script.h"
#include "monetisation/ads/ads_fixture.h"
#include "shell/services/ad_revenue_tracker.h"

namespace zidu {
namespace {

using Answer = ads::UnitBehaviour::Answer;
using ads::AdFormat;

// Keeps the close callback without calling it, so that the test decides when the house ad closes.
// `close` is assigned in ShowAd, so a test checks `shown` before it calls it.
struct FakeHouseAd : IHouseAdService {
    void ShowAd(AdCallback onClosed) override {
        ++shown;
        close = std::move(onClosed);
    }
    void TakeConfig(const std::string&) override {}
    int shown = 0;
    AdCallback close;
};

TEST_F(AdsTest, FailedPreloadsWaitLongerUpToAMinuteAndASuccessStartsOver) {
    Answer(kRewardedUnit, Answer::Error);
    Start(/*preloading=*/true);
    // Taken after Start, when the first load has already failed, so the first gap measures the
    // first retry.
    std::vector<Seconds> starts{engine.clock.Now()};
    // The count is read on entry, so this waits for a load asked after the call and notes when it
    // came.
    const auto waitForLoad = [&] {
        const int loads = network.LoadsOf(kRewardedUnit);
        while (network.LoadsOf(kRewardedUnit) == loads) {
            Step();
        }
        starts.push_back(engine.clock.Now());
    };
    for (int retry = 0; retry < 7; ++retry) {
        waitForLoad();
    }
    std::vector<double> gaps;
    for (size_t i = 1; i < starts.size(); ++i) {
        // Rounding absorbs the length of a frame and the 0.1 s that Start waits: a first gap of
        // about 1.9 s counts as 2.
        gaps.push_back(std::round((starts[i] - starts[i - 1]).count()));
    }
    // The wait doubles from 2 s and stops at 64, so the seventh gap equals the sixth.
    EXPECT_EQ(gaps, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(controller->RetryAttempt(AdType::Rewarded), 7);

    Answer(kRewardedUnit, Answer::Fill);
    waitForLoad();
    // The load has only been asked for so far; its answer comes a frame later, and the fill sets
    // the attempts back to 0.
    Step(2);
    EXPECT_EQ(controller->RetryAttempt(AdType::Rewarded), 0);
    ASSERT_TRUE(controller->IsRewardedAdReady());

    // The close of a preloaded ad preloads again; its first failure waits 2 s.
    Answer(kRewardedUnit, Answer::Error);
    controller->ShowRewardedAd(nullptr);
    WatchAndClose(6s);
    const Seconds closed = engine.clock.Now();
    waitForLoad();
    EXPECT_NEAR((engine.clock.Now() - closed).count(), 2, 0.1);
}

TEST_F(AdsTest, AnAppOpenAdExpiresAfterFourHoursAndTurnOffAdOnlyStopsTheOneOnComingBack) {
    Start();
    ASSERT_TRUE(controller->IsInterstitialChainReady());

    controller->TurnOffAd();
    // Pausing and resuming in a row is what the controller sees of a player who leaves and comes
    // back.
    engine.SetPaused(true);
    engine.SetPaused(false);
    Step();
    EXPECT_EQ(OnScreen(), std::nullopt);
    int closes = 0;
    controller->ShowInterstitialChain([&] { ++closes; });
    Step();
    // Start ran without preloading, so the chain finds no interstitial and shows the app-open ad.
    // TurnOffAd does not hold back an ad that is asked for.
    EXPECT_EQ(OnScreen(), AdFormat::AppOpen);
    WatchAndClose(6s);
    EXPECT_EQ(closes, 1);

    controller->TurnOnAd();
    Step();  // the next app-open ad loads
    engine.SetPaused(true);
    engine.SetPaused(false);
    Step(2);
    EXPECT_EQ(OnScreen(), AdFormat::AppOpen);
    WatchAndClose(6s);

    Step();
    // Moving the wall clock by hand ages the ad without running four hours of frames. With no
    // other ad held, both chains stop being ready too.
    wallClock->Advance(4h);
    EXPECT_FALSE(controller->IsInterstitialChainReady());
    EXPECT_FALSE(controller->IsRewardedChainReady());
    engine.SetPaused(true);
    engine.SetPaused(false);
    Step(2);
    EXPECT_EQ(OnScreen(), std::nullopt);
}

TEST_F(AdsTest, InitialisationStartsOnceAndAHeldAdIsNotLoadedAgain) {
    Start();
    // Consent from an earlier run and the gathering both ask for it.
    EXPECT_EQ(network.LoadsOf(kAppOpenUnit), 1);
    int loaded = 0;
    controller->RequestAndLoadRewardedAd(
        AdPlacementEnum::defaultAd, [&] { ++loaded; }, nullptr);
    Step();
    controller->RequestAndLoadRewardedAd(
        AdPlacementEnum::defaultAd, [&] { ++loaded; }, nullptr);
    // Both requests report a loaded ad, the second from the one still held, so the callbacks reach
    // 2 while the loads stay at 1.
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(network.LoadsOf(kRewardedUnit), 1);
}

// The rewarded load-and-show chain with its formats failing from the first on. From all failing to
// none, since a closed app-open ad is replaced by a new one.
TEST_F(AdsTest, TheRewardedChainFallsBackFormatByFormatAndEndsWithAHouseAd) {
    struct Case {
        // How many formats fail, counted from the front of `order`.
        int failing;
        std::optional<AdFormat> shown;
        bool paysOnClose;  // rather than only when watched to the end
    };
    const std::vector<std::string> order{kRewardedUnit, kRewardedInterstitialUnit,
                                         kInterstitialUnit, kAppOpenUnit};
    const Case cases[] = {
        {4, std::nullopt, true},           {3, AdFormat::AppOpen, true},
        {2, AdFormat::Interstitial, true}, {1, AdFormat::RewardedInterstitial, false},
        {0, AdFormat::Rewarded, false},
    };
    Answer(kAppOpenUnit, Answer::Error);  // none is held from the start
    Start();
    FakeHouseAd house;
    controller->AddHouseAdToFailOfRewarded(&house);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.failing);
        for (int i = 0; i < 4; ++i) {
            // With `failing` at 2, units 0 and 1 give an error and 2 and 3 fill, so the chain ends
            // at the interstitial.
            Answer(order[i], i < each.failing ? Answer::Error : Answer::Fill);
        }
        // Both times allow the ad to be closed, but only 16 s earns the reward of a rewarded
        // format. Such a format therefore pays 0 and then 1, while the others pay 1 both times.
        for (const Seconds watched : {6s, 16s}) {
            int paid = 0;
            std::vector<std::string> failures;
            controller->RequestRewardedOrRewardedInterstitialOrInterstitialOrAppOpen(
                [&] { ++paid; }, [&](const std::string& error) { failures.push_back(error); },
                false);
            // Four formats tried one after another, each answered a frame after it is asked, fit
            // into six frames.
            Step(6);
            EXPECT_EQ(OnScreen(), each.shown);
            if (each.shown) {
                WatchAndClose(watched);
                EXPECT_TRUE(failures.empty());
            } else {
                EXPECT_EQ(failures, std::vector<std::string>{"No fill."});
                // The house ad is shared by both passes, so its count is 1 after the first and 2
                // after the second.
                ASSERT_EQ(house.shown, watched == 6s ? 1 : 2);
                // The reward for a house ad falls due on its close, so this has to come before
                // `paid` is checked.
                house.close();
            }
            // The condition of ?: is the whole ||, so 1 is expected when either side holds.
            EXPECT_EQ(paid, each.paysOnClose || watched == 16s ? 1 : 0);
        }
    }
}

TEST_F(AdsTest, TheRewardedShowChainPaysAnInterstitialOnItsClose) {
    // Silence is not a failure: this load stays open, and the chain must be ready through the
    // interstitial without waiting for it.
    Answer(kRewardedUnit, Answer::Nothing);
    Answer(kRewardedInterstitialUnit, Answer::Error);
    Answer(kAppOpenUnit, Answer::Error);
    Start(/*preloading=*/true);
    ASSERT_TRUE(controller->IsRewardedChainReady());
    int paid = 0;
    controller->ShowRewardedChain([&] { ++paid; });
    Step();
    EXPECT_EQ(OnScreen(), AdFormat::Interstitial);
    WatchAndClose(5s);
    EXPECT_EQ(paid, 1);
}

// The controller has no failed-to-show path: a caller that waits for the close, as leaving a
// finished match does, must still be called back once.
TEST_F(AdsTest, AShowThatFailsStillClosesOnceAndGivesNoReward) {
    struct Case {
        std::string failing;
        bool rewarded;  // asked through the rewarded show chain
    };
    Answer(kRewardedInterstitialUnit, Answer::Error);
    for (const Case& each :
         {Case{kInterstitialUnit, false}, Case{kAppOpenUnit, false}, Case{kRewardedUnit, true}}) {
        SCOPED_TRACE(each.failing);
        for (const auto& unit : {kRewardedUnit, kInterstitialUnit, kAppOpenUnit}) {
            // Only the unit under test fills, so the chain has no other ad to turn to when the
            // show fails.
            Answer(unit, unit == each.failing ? Answer::Fill : Answer::Error);
        }
        network.settings.units[each.failing].showFails = true;
        controller.reset();
        // The network outlives the controllers and goes on counting, so the case compares with the
        // count before its own first load.
        const int loads = network.LoadsOf(each.failing);
        Start(/*preloading=*/true);
        int calls = 0;
        if (each.rewarded) {
            ASSERT_TRUE(controller->IsRewardedChainReady());
            controller->ShowRewardedChain([&] { ++calls; });
        } else {
            ASSERT_TRUE(controller->IsInterstitialChainReady());
            controller->ShowInterstitialChain([&] { ++calls; });
        }
        Wait(20s);
        EXPECT_EQ(OnScreen(), std::nullopt);
        // The two chains call back for different things: the rewarded one for a reward, which a
        // failed show does not earn, the other for the close.
        EXPECT_EQ(calls, each.rewarded ? 0 : 1);
        // Used up, it is loaded again as after any close.
        EXPECT_EQ(network.LoadsOf(each.failing) - loads, 2);
        network.settings.units[each.failing].showFails = false;
    }
}

TEST_F(AdsTest, AHouseAdStaysOnTheInterstitialChainWhenTheRewardedOneGetsNone) {
    for (const auto& unit :
         {kRewardedUnit, kInterstitialUnit, kRewardedInterstitialUnit, kAppOpenUnit}) {
        Answer(unit, Answer::Error);
    }
    Start();
    FakeHouseAd house;
    controller->AddHouseAdToFailOfInterstitial(&house);
    // Each chain has a house ad of its own, so clearing this one must leave the interstitial
    // chain's in place.
    controller->AddHouseAdToFailOfRewarded(nullptr);

    controller->RequestRewardedOrRewardedInterstitialOrInterstitialOrAppOpen(nullptr, nullptr,
                                                                             false);
    Step(6);
    EXPECT_EQ(house.shown, 0);

    int shown = 0;
    controller->RequestInterstitialOrAppOpen([&] { ++shown; }, nullptr, /*withSplash=*/true);
    // Four frames are enough for both formats to fail, yet the house ad is held back while the
    // splash is up and comes within the next second.
    Step(4);
    EXPECT_EQ(house.shown, 0);
    EXPECT_TRUE(controller->SplashShowing());
    Wait(1s);
    ASSERT_EQ(house.shown, 1);
    house.close();
    EXPECT_EQ(shown, 1);
}

struct RecordingTracker : Registered<IAdRevenueTracker> {
    void TrackAdRevenue(const AdRevenue& revenue) override { reports.push_back(revenue); }
    std::vector<AdRevenue> reports;
};

TEST_F(AdsTest, EachPaidImpressionIsReportedUnscaledWhenTrackingIsOn) {
    network.settings.units[kInterstitialUnit].paidValue = 2750;
    Start();
    RecordingTracker tracker;
    // Two ads are shown and closed, one with tracking off and one with it on, so a single report
    // means that the switch is obeyed.
    for (const bool tracking : {false, true}) {
        controller->settings.isSendTrackRevenue = tracking;
        controller->RequestAndLoadInterstitialAd(AdPlacementEnum::defaultAd, nullptr, nullptr);
        Step();
        controller->ShowInterstitialAd(nullptr);
        WatchAndClose(5s);
    }
    ASSERT_EQ(tracker.reports.size(), 1U);
    const AdRevenue& report = tracker.reports[0];
    // The value goes through as the network gave it, 2750 in and 2750.0 out.
    EXPECT_EQ(report.value, 2750.0);
    EXPECT_EQ(report.adNetwork, "TEST_ADS");
    EXPECT_EQ(report.adUnit, kInterstitialUnit);
    EXPECT_EQ(report.adSource, ads::Ad::kAdapterClassName);
    EXPECT_EQ(report.adType, 2);
    EXPECT_EQ(report.currency, "USD");
    EXPECT_EQ(report.precision, "Estimated");
}

TEST_F(AdsTest, WithSplashTheTimerRunsFiveSecondsAndTheLoadingViewOneBeforeTheAd) {
    Start();
    AdTimerScript timer;
    AdLoadingScript loading;
    controller->RequestInterstitialOrAppOpen(nullptr, nullptr, /*withSplash=*/true);
    // 4.8 s falls just short of the timer's five. The next 0.4 s makes 5.2, past the timer but
    // within the loading view's one second, and the last wait makes 6.2, past both.
    Wait(4.8s);
    EXPECT_TRUE(timer.active());
    EXPECT_FALSE(loading.shown());
    Wait(0.4s);
    EXPECT_FALSE(timer.active());
    EXPECT_TRUE(loading.shown());
    EXPECT_EQ(OnScreen(), std::nullopt);
    Wait(1s);
    EXPECT_FALSE(loading.shown());
    EXPECT_EQ(OnScreen(), AdFormat::Interstitial);
    WatchAndClose(5s);

    // The tools for trying the network out show what they load at once.
    controller->RequestAndLoadRewardedAdTest();
    Step(2);
    EXPECT_EQ(OnScreen(), AdFormat::Rewarded);
}

TEST_F(AdsTest, TheSplashTimerCountsFromZeroAndNeverShowsFive) {
    // The long frame does not divide five seconds evenly: sixteen make 4.8 s and the seventeenth
    // jumps to 5.1.
    for (const Seconds frame : {Seconds(1.0 / 60), Seconds(0.3)}) {
        AdTimerScript timer;
        timer.Show();
        std::set<std::string> shown{timer.text()};
        EXPECT_EQ(timer.text(), "0:00");
        while (timer.active()) {
            timer.Tick(frame);
            // The text is also collected after the tick that ends the timer, where 0:05 would be
            // most likely to appear.
            shown.insert(timer.text());
        }
        EXPECT_FALSE(shown.contains("0:05"));
        EXPECT_TRUE(shown.contains("0:04"));
    }
}

}  // namespace
}  // namespace zidu
