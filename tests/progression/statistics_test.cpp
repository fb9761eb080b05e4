/*
 * Runs the statistics systems on bare contexts, without a launched game. Tests raise the
 * components that mark a match's mode, start or end, call Execute, and read the counters back.
 * Ends of matches drive wins, losses and streaks; joining a room and finding a match drive the
 * totals.
 */
#include "shell/components/statistics.h"

#include "platform/rooms/room_client.h"
#include "progression/progression_features.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/ui.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

class StatisticsTest : public EngineTest {
protected:
    StatisticsTest() {
        Zero<TotalGames, TotalGameOnline, TotalGameFakeOnline, GameWon, GameLoss, WinRatio,
             CurrentStreak, LongestStreak, CurrentWinStreakOnline, BestWinStreakOnline,
             CurrentLossStreakOnline, WorstLossStreakOnline, CurrentWinStreakOffline,
             BestWinStreakOffline, CurrentLossStreakOffline, WorstLossStreakOffline>();
        // Finish relies on this team: an EndMatch of 2 is a win and 1 a loss.
        core.Set<SelfPlayerTeam>(2);
    }

    template <class... Counters>
    void Zero() {
        (core.Set<Counters>(0), ...);
    }
    template <class... Counters>
    std::vector<int> Values() {
        // Braces keep the order of the template arguments, so the results line up with the
        // expected lists.
        return {core.Get<Counters>().value...};
    }
    void Finish(std::string_view results) {
        for (const char result : results) {
            core.Replace<EndMatch>(result == 'W' ? 2 : 1);
            // The systems run after each result; otherwise a later EndMatch would replace one not
            // yet counted.
            systems.Execute();
        }
    }

    Contexts contexts;
    // This refers into contexts, which must therefore be declared before it.
    CoreContext& core = contexts.core;
    RoomClient client;
    Feature systems = StatisticsFeature();
};

TEST_F(StatisticsTest, StreaksAreKeptByModeAndABotFilledMatchHasNone) {
    // Finish only ends matches, so the total is set by hand to the nine results that follow.
    core.Replace<TotalGames>(9);
    core.Raise<OfflineGame>();
    Finish("WWLLLW");
    core.Clear<OfflineGame>();
    core.Raise<OnlineGame>();
    Finish("W");
    core.Raise<FakeOnline>();
    Finish("WL");

    // Five wins in nine games are 55.5 percent, cut to 55. The longest streak of 3 crosses the
    // modes: the last offline win, the online one and the bot-filled one. The extra parentheses
    // keep the macro from splitting at the commas.
    EXPECT_EQ((Values<GameWon, GameLoss, WinRatio, CurrentStreak, LongestStreak>()),
              (std::vector{5, 4, 55, 0, 3}));
    EXPECT_EQ((Values<CurrentWinStreakOffline, BestWinStreakOffline, CurrentLossStreakOffline,
                      WorstLossStreakOffline>()),
              (std::vector{1, 2, 0, 3}));
    // The bot-filled win and loss left these alone: counted, they would have made the best streak
    // 2 and the worst loss streak 1.
    EXPECT_EQ((Values<CurrentWinStreakOnline, BestWinStreakOnline, WorstLossStreakOnline>()),
              (std::vector{1, 1, 0}));
}

TEST_F(StatisticsTest, AJoinerWhoBecomesMasterIsCountedOnce) {
    contexts.ui.Set<UiVisibleView>("", "MatchFound");
    contexts.game.Raise<JoinedRoom>();
    systems.Execute();
    // The client changes between the two signals of a single match, which must still add only 1.
    client.EnterOfflineMode();
    contexts.game.Raise<MatchFound>();
    systems.Execute();
    EXPECT_EQ((Values<TotalGames, TotalGameOnline>()), (std::vector{1, 1}));

    // Clearing the game context lets the same signals be raised for a second match. Being
    // bot-filled, it adds to the total and to its own counter, while the online one stays at 1.
    contexts.game.Reset();
    core.Raise<FakeOnline>();
    contexts.game.Raise<JoinedRoom>();
    contexts.game.Raise<MatchFound>();
    systems.Execute();
    EXPECT_EQ((Values<TotalGames, TotalGameOnline, TotalGameFakeOnline>()), (std::vector{2, 1, 1}));
}

}  // namespace
}  // namespace zidu
