/*
 * Checks when the rating form is offered, where its buttons lead and which outcome is stored. One
 * test plays a whole match to reach the form, another sets the number of games and raises the
 * return to the menu by hand, and the last compares the build's version with the application's.
 * Links go to a recording opener, and outcomes are read from the preferences.
 */
#include "platform/ui/localization.h"
#include "services/market/build_info_utility.h"
#include "services/rating/zidu_rate_us_script.h"
#include "shell/components/statistics.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

struct RecordingOpener final : UrlOpener {
    // Keeps the address even when it reports failure, so a test can count attempts.
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return works;
    }

    std::vector<std::string> opened;
    bool works = true;
};

class RatingTest : public MatchFlowTest {
protected:
    RatingTest() {
        player.options.urlOpener = links;
        player.Launch();
    }

    bool IsOfferedAfter(int games) {
        core().Replace<TotalGames>(games);
        core().Raise<MoveToMainMenuAfterGame>();
        simulation.Wait(0.5s);
        return player.Shows("RateUs");
    }
    std::string Outcome() {
        return player.engine().preferences.GetString(ZiduRateUsScript::ratePrefsKey);
    }

    const std::shared_ptr<RecordingOpener> links = std::make_shared<RecordingOpener>();
};

TEST_F(RatingTest, TheFifthMatchEndsInTheFormAndFiveStarsLeadToTheStoreOnce) {
    // Four games are already counted, so the match played here is the fifth.
    core().Replace<TotalGames>(4);
    person.StartMatch(kShortMap);
    person.PlayUntil([&] { return player.Shows("Result.menu"); });
    person.PlayUntil([&] { return player.Shows("RateUs"); }, 30s);
    simulation.Wait(2s);
    Screenshot("rating-en");
    // Before a star is chosen, this button must open nothing.
    player.Tap("RateUs.store");
    EXPECT_TRUE(links->opened.empty());

    player.Tap("RateUs.star5");
    EXPECT_FALSE(player.Shows("RateUs.feedback"));
    EXPECT_FALSE(player.Shows("RateUs.finger"));
    Screenshot("rating-five-en");
    player.Tap("RateUs.store");
    EXPECT_EQ(links->opened, std::vector<std::string>{"sandbox://comment?id=zidu"});
    EXPECT_FALSE(player.Shows("RateUs"));

    player.Relaunch();
    // Ten games bring the form back after feedback, as the next test shows; after the store it
    // stays away, even across a relaunch.
    EXPECT_FALSE(IsOfferedAfter(10));
}

TEST_F(RatingTest, FeedbackOrClosingOnlyPutsItOff) {
    Localization::instance().Select("fa");
    EXPECT_FALSE(IsOfferedAfter(4));
    ASSERT_TRUE(IsOfferedAfter(5));
    player.Tap("RateUs.star3");
    EXPECT_FALSE(player.Shows("RateUs.store"));
    Screenshot("rating-three-fa");
    // The link fails, yet the outcome is stored all the same and the player sees a warning.
    links->works = false;
    player.Tap("RateUs.feedback");
    EXPECT_EQ(links->opened.size(), 1);
    EXPECT_EQ(Outcome(), "googleForm");
    EXPECT_TRUE(player.ShowsText(Localization::instance().Text("rating.linkFailed")));
    Screenshot("tooltip-warning-fa");

    // The form comes at 5, 10 and 15 games but not at 4 or 6.
    EXPECT_FALSE(IsOfferedAfter(6));
    ASSERT_TRUE(IsOfferedAfter(10));
    EXPECT_TRUE(player.Shows("RateUs.finger"));
    player.PressBack();
    EXPECT_EQ(Outcome(), "backClicked");
    EXPECT_FALSE(player.Shows("RateUs"));
    EXPECT_TRUE(IsOfferedAfter(15));
}

TEST_F(RatingTest, TheBuildCarriesItsVersion) {
    ASSERT_NE(BuildInfoUtility::Instance(), nullptr);
    EXPECT_EQ(BuildInfoUtility::Instance()->Version,
              QCoreApplication::applicationVersion().toStdString());
    EXPECT_GT(std::stoi(BuildInfoUtility::Instance()->BuildId), 0);
}

}  // namespace
}  // namespace zidu
