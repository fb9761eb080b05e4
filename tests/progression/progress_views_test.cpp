/*
 * Checks that the level bar and the statistics panel show the stored progress, both while the game
 * runs and after a relaunch. Values are changed through services and components, a few frames
 * pass, and the visible texts are compared in English and Persian.
 */
#include "platform/ui/localization.h"
#include "progression/levels/level_up_service.h"
#include "shell/components/statistics.h"
#include "shell/services/economy_services.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using ProgressViewsTest = GameTest;

TEST_F(ProgressViewsTest, TheLevelAndTheStatisticsShowWhatTheLastRunLeft) {
    player.OverrideAsset("config/LevelUpConfig.json", R"({"LevelsMaxXp": [50, 250, 300],
        "Maps": [{"Name": "a", "MapId": 0, "WinXp": 90, "LossXp": 5}]})");
    player.Launch();
    EXPECT_EQ(player.Item("LevelBar").property("level"), 1);
    // The win's 90 experience uses up the first 50 and leaves 40 of 250. That is level index 1,
    // shown as 2 because the display counts from one.
    LevelUpService::instance().IncreaseXpWithId(0);
    core().Replace<TotalGames>(36);
    core().Replace<GameWon>(12);
    core().Replace<LongestStreak>(5);
    simulation.Step(3);
    EXPECT_EQ(player.Item("LevelBar").property("level"), 2);

    player.Relaunch();
    player.Tap("TopBar.profile");
    player.Tap("UserDetails.statistics");
    Screenshot("statistics-en");
    for (const char* text : {"Level 2", "40/250", "36", "12", "33%", "5"}) {
        EXPECT_TRUE(player.ShowsText(text)) << text;
    }

    // The three entries add up to 600, so the table is used up and a text replaces the fraction.
    EconomyServices::CurrencyService().SetCurrencyBalance("xp", 600);
    simulation.Step(3);
    EXPECT_TRUE(player.ShowsText("Top level"));
    // 200 less the first 50 gives 150 of 250, now in Persian digits on a panel that stayed open.
    EconomyServices::CurrencyService().SetCurrencyBalance("xp", 200);
    Localization::instance().Select("fa");
    simulation.Step(3);
    EXPECT_TRUE(player.ShowsText("۱۵۰/۲۵۰"));
    EXPECT_TRUE(player.ShowsText("۳۳٪"));
    Screenshot("statistics-fa");
}

}  // namespace
}  // namespace zidu
