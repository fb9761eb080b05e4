/*
 * Runs the leaderboard service inside a launched test player, first as a lookup in its trophy and
 * prize tables, then as a sender of listing requests held back by a cooldown. The tests reach the
 * service through its shared instance and overwrite parts of its configuration in place, so the
 * fixture launches the player before a test body touches it. Requests are counted through the
 * warnings they leave in the log.
 */
#include "social/boards/leaderboard_service.h"

#include <gmock/gmock.h>

#include "shell/components/leaderboards.h"
#include "support/game_test.h"

namespace zidu {
namespace {

class LeaderboardServiceTest : public GameTest {
protected:
    LeaderboardServiceTest() { player.Launch(); }

    static LeaderboardService& Boards() { return LeaderboardService::instance(); }
};

TEST_F(LeaderboardServiceTest, TheTrophyTableAndThePrizeTablesTakeTheirFirstMatchingRow) {
    LeaderboardService& boards = Boards();
    // Map "2" has two rows, and the lookup stops at the first: a win gives 10 and a loss -3, while
    // 30 and -9 stay out of reach. A map without a row gives 0.
    boards.leaderboardConfig.leaderboardTrophyConfig = {{"2", 10, -3}, {"2", 30, -9}, {"3", 5, 0}};
    EXPECT_EQ(boards.GetTrophyDelta("2", true), 10);
    EXPECT_EQ(boards.GetTrophyDelta("2", false), -3);
    EXPECT_EQ(boards.GetTrophyDelta("02", true), 0) << "map ids are text";
    EXPECT_EQ(boards.GetTrophyDelta("9", true), 0);

    // The ranges include their last rank: 20 still earns the second prize and 21 earns none. Rank
    // 7 lies in both 1 to 10 and 5 to 20.
    boards.leaderboardConfig.leaderboardRewardData = {
        {"weekly", {{1, 10, {"leaderboardWeeklyReward1"}}, {5, 20, {"leaderboardWeeklyReward2"}}}}};
    const struct {
        std::string board;
        std::string rank;
        std::optional<std::string> prize;
    } cases[] = {
        {"weekly", "7", "leaderboardWeeklyReward1"},  // rows overlap: the first wins
        {"weekly", "20", "leaderboardWeeklyReward2"},
        {"weekly", "21", std::nullopt},
        {"weekly", "x", std::nullopt},
        {"monthly", "1", std::nullopt},  // no table
    };
    for (const auto& test : cases) {
        const auto prize = boards.GetTransactionFromRecord({.rank = test.rank}, test.board);
        // The key is wrapped in an optional so that a missing prize can be compared with nullopt
        // and is not dereferenced.
        EXPECT_EQ(prize ? std::optional(prize->transactionKey) : std::nullopt, test.prize)
            << test.board << " " << test.rank;
    }
}

TEST_F(LeaderboardServiceTest, ListingsAreAskedForOnlyOutsideTheCooldownAndOnlyForPublicBoards) {
    Boards().leaderboardConfig.configs.at(2).hasPublicView = false;
    // With no server, every listing that is asked for fails, with a warning each.
    const auto asked = [&] {
        simulation.Wait(1s);
        return TakeLogged("could not be listed");
    };
    Boards().RequestLeaderboards();
    EXPECT_EQ(asked(), 2);
    EXPECT_FALSE(core().EntityWith<&Leaderboard::value>(std::string("global")));
    // Together with the second spent in asked(), about 11 s have passed since the first request,
    // which is still within the cooldown. The next wait brings it to about 62 s, which is past it.
    simulation.Wait(10s);
    Boards().RequestLeaderboards();
    EXPECT_EQ(asked(), 0);
    simulation.Wait(50s);
    Boards().RequestLeaderboards();
    EXPECT_EQ(asked(), 2);
    EXPECT_EQ(LeaderboardService::GetLeaderboardTimerName("weekly"), "leaderboard_weekly");
}

}  // namespace
}  // namespace zidu
