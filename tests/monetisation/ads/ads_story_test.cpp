/*
 * Plays through the game as a player meets its ads: the consent form, the interstitial on leaving
 * a finished match, the app-open ad on coming back and the house ad when the network gives none.
 * SetUp launches with ads and preloading on, and the first ads load once Agree has answered the
 * form. A test that wants the network to fail therefore says so before it calls Agree. The checks
 * look at what is on the screen.
 */
#include "monetisation/ads/house_ad_service.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ui/localization.h"
#include "shell/components/match.h"
#include "shell/components/ui.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

using Answer = ads::UnitBehaviour::Answer;

// A new player with ads as the game ships them, on the test network.
class AdsStoryTest : public MatchFlowTest {
protected:
    void SetUp() override {
        // Set before Launch, so that the game starts with ads already on.
        player.options.ads.isAdEnable = true;
        player.options.ads.isPreloading = true;
        player.Launch();
    }

    void Agree() {
        ASSERT_TRUE(player.Shows("ConsentForm"));
        player.Tap("ConsentForm.agree");
        simulation.Wait(2s);  // the first ads load
    }

    void NetworkGivesNothing() {
        // Makes the player's engine the current one for this block, so that instance() finds the
        // ad network of that player.
        const Engine::Scope scope(player.engine());
        ads::MobileAds::instance().settings.otherUnits.answer = Answer::Error;
    }

    // The ads still load and are held as ready; it is the showing that fails, which takes another
    // path than an empty network.
    void ShowsFail() {
        const Engine::Scope scope(player.engine());
        ads::MobileAds::instance().settings.otherUnits.showFails = true;
    }

    void ReachTheResult() {
        person.StartMatch(kShortMap);
        person.PlayUntil([&] { return player.Shows("Result.menu"); });
    }
};

TEST_F(AdsStoryTest, ConsentIsAskedAtTheFirstLaunchOnly) {
    simulation.Wait(1s);
    EXPECT_TRUE(player.Shows("ConsentForm"));
    Screenshot("ads-consent-en");
    Localization::instance().Select("fa");
    simulation.Step(2);
    Screenshot("ads-consent-fa");
    player.Tap("ConsentForm.decline");
    EXPECT_FALSE(player.Shows("ConsentForm"));

    // A refusal is an answer too and has to outlast the relaunch, or the form would come back at
    // each start.
    player.Relaunch();
    simulation.Wait(1s);
    EXPECT_FALSE(player.Shows("ConsentForm"));
    EXPECT_TRUE(player.Shows("MainMenu"));
}

TEST_F(AdsStoryTest, LeavingAFinishedMatchWaitsForTheInterstitialsClose) {
    Agree();
    ReachTheResult();
    player.Tap("Result.menu");
    ASSERT_TRUE(player.Shows("AdOverlay"));
    EXPECT_FALSE(player.Shows("AdOverlay.close"));
    // A copy, so that the comparison after the wait is with the name as it was when the ad came
    // up.
    const std::string view = ui().Get<UiVisibleView>().viewName;
    player.PressBack();  // only the ad's own control closes it
    Screenshot("ads-overlay-en");
    // The close control was missing when the ad opened; after these five seconds it can be tapped.
    simulation.Wait(5s);
    EXPECT_TRUE(player.Shows("AdOverlay"));
    EXPECT_FALSE(player.Shows("MainMenu"));
    // The ad lies over the game: it is no screen of the game's own.
    EXPECT_EQ(ui().Get<UiVisibleView>().viewName, view);
    player.Tap("AdOverlay.close");
    EXPECT_FALSE(player.Shows("AdOverlay"));
    ExpectCleanMenu();
    EXPECT_FALSE(player.Shows("AdOverlay"));  // no app-open ad follows the interstitial
}

TEST_F(AdsStoryTest, LeavingAFinishedMatchReachesTheMenuWhenNoAdLoads) {
    NetworkGivesNothing();
    Agree();
    ReachTheResult();
    player.Tap("Result.menu");
    EXPECT_FALSE(player.Shows("AdOverlay"));
    ExpectCleanMenu();
}

TEST_F(AdsStoryTest, LeavingAFinishedMatchReachesTheMenuOnceWhenTheAdFailsToShow) {
    ShowsFail();
    Agree();
    ReachTheResult();
    player.Tap("Result.menu");
    // Gives the failed show time to end before the overlay is looked for.
    simulation.Step(2);
    EXPECT_FALSE(player.Shows("AdOverlay"));
    ExpectCleanMenu();
}

TEST_F(AdsStoryTest, ComingBackShowsAnAppOpenAdYoungerThanFourHours) {
    Agree();
    player.Pause();
    simulation.Wait(1s);
    player.Resume();
    simulation.Wait(0.5s);
    ASSERT_TRUE(player.Shows("AdOverlay"));
    Localization::instance().Select("fa");
    simulation.Wait(5s);
    Screenshot("ads-overlay-fa");
    player.Tap("AdOverlay.close");
    simulation.Wait(2s);  // the next one loads

    player.Pause();
    // Only the wall clock jumps, so the ad that loaded during the wait before the pause is four
    // hours old on return.
    simulation.wallClock->Advance(4h);
    player.Resume();
    simulation.Wait(0.5s);
    EXPECT_FALSE(player.Shows("AdOverlay"));
}

TEST_F(AdsStoryTest, AHouseAdEndsAChainThatTheNetworkLeavesEmpty) {
    NetworkGivesNothing();
    Agree();
    // Declared outside the block, since the callback holds it by reference and runs long after the
    // request returns.
    int closed = 0;
    {
        const Engine::Scope scope(player.engine());
        Service<IAdController>().RequestInterstitialOrAppOpen([&] { ++closed; }, nullptr, false);
    }
    ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("HouseAd"); }, 5s));
    EXPECT_TRUE(player.ShowsText("Anar Pop"));
    EXPECT_FALSE(player.Shows("HouseAd.close"));
    // Counted down on the wall clock, in whole seconds rounded up.
    EXPECT_TRUE(player.ShowsText("You can close it in 3 s"));
    Screenshot("ads-house-en");
    // Of 3 s, 0.5 are left, which rounds up to 1, so the close button is still held back. The next
    // half second brings the count to zero and takes the countdown away.
    simulation.wallClock->Advance(2.5s);
    simulation.Step(2);
    EXPECT_TRUE(player.ShowsText("You can close it in 1 s"));
    EXPECT_FALSE(player.Shows("HouseAd.close"));
    simulation.wallClock->Advance(0.5s);
    simulation.Step(2);
    EXPECT_FALSE(player.Shows("HouseAd.closeIn"));
    Localization::instance().Select("fa");
    simulation.Step(2);
    Screenshot("ads-house-fa");
    // Mirrored: the badge on the right, the close button on the left.
    const double middle = player.CentreOf(player.Item("HouseAd")).x();
    EXPECT_GT(player.CentreOf(player.Item("HouseAd.badge")).x(), middle);
    EXPECT_LT(player.CentreOf(player.Item("HouseAd.close")).x(), middle);
    player.Tap("HouseAd.close");
    EXPECT_FALSE(player.Shows("HouseAd"));
    // The chain calls back once for the house ad's close, as it would for an ad of the network.
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace zidu
