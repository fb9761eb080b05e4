/*
 * Checks how experience becomes a level, first on the bare calculation and then in the running
 * game. Matches add experience by map id or map name, the total is kept as the xp balance, and
 * level components are derived from it. A last test goes over the game's maps and compares what a
 * win and a loss pay.
 */
#include "shell/components/levels.h"

#include "progression/levels/level_up_service.h"
#include "shell/components/maps.h"
#include "shell/services/economy_services.h"
#include "social/boards/leaderboard_service.h"
#include "support/game_test.h"

namespace zidu {
namespace {

TEST(CalculateLevelTest, FollowsTheTable) {
    struct Case {
        std::vector<LevelData> table;
        int total;
        LevelProgress expected;
    };
    // An entry is the experience needed to leave its level. With 100, 200 and 300, a total of 300
    // uses up the first two and gives level 2 with 0; 601 leaves 301, which is cut to the last
    // entry's 300.
    const std::vector<LevelData> growing{{100}, {200}, {300}};
    for (const auto& [table, total, expected] :
         std::vector<Case>{{growing, 99, {0, 99}},
                           {growing, 100, {1, 0}},
                           {growing, 300, {2, 0}},
                           {growing, 601, {2, 300}},
                           {{{50}}, 70, {0, 50}},
                           {{{100}, {500}, {50}, {10}}, 200, {3, 10}}}) {
        EXPECT_EQ(CalculateLevel(table, total), expected) << total;
    }
}

using LevelsTest = GameTest;

TEST_F(LevelsTest, MatchesRaiseTheLevelUpToTheCap) {
    player.OverrideAsset("config/LevelUpConfig.json", R"({"LevelsMaxXp": [50, 100],
        "Maps": [{"Name": "a", "MapId": 0, "WinXp": 35, "LossXp": 5}]})");
    player.Launch();
    LevelUpService::instance().IncreaseXpWithId(0, 2);
    LevelUpService::instance().IncreaseXpWithIdWhenLoss(0);
    // No map has the id 99, so this adds nothing. The total is 2 * 35 + 5 = 75, which after the
    // first 50 leaves 25 in level 1.
    LevelUpService::instance().IncreaseXpWithId(99);
    player.Relaunch();
    EXPECT_EQ(core().Get<LumLevel>().value, 1);
    EXPECT_EQ(core().Get<LumInLevelXp>().value, 25);

    LevelUpService::instance().IncreaseXpWithName("a", 10);
    simulation.Step(2);
    EXPECT_TRUE(core().Has<LumReachToMaxXp>());
    LevelUpService::instance().IncreaseXpWithId(0);
    // Uncapped, the wins would bring the total to 460; it stays at the table's sum, 50 + 100.
    EXPECT_EQ(EconomyServices::CurrencyService().GetCurrencyBalance("xp"), 150);
}

TEST_F(LevelsTest, EveryMapPaysExperienceAndTrophies) {
    player.Launch();
    const auto& levels = LevelUpService::instance();
    const auto& boards = LeaderboardService::instance();
    // The tile pass opens at level 40.
    EXPECT_GT(levels.levelsMaxXp.size(), 40);
    EXPECT_EQ(core().Count<Map>(), 9);
    for (const CoreEntity map : core().With<Map>()) {
        const int id = map.Get<Map>().value;
        EXPECT_GT(levels.GetWinMapXp(id), levels.GetLossMapXp(id)) << id;
        EXPECT_GT(boards.GetTrophyDelta(std::to_string(id), true), 0) << id;
        // A loss may cost nothing, but must not pay trophies.
        EXPECT_LE(boards.GetTrophyDelta(std::to_string(id), false), 0) << id;
    }
    EXPECT_EQ(boards.GetTrophyDelta("99", true), 0);
}

}  // namespace
}  // namespace zidu
