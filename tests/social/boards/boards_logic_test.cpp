#include <gmock/gmock.h>

#include "shell/components/match.h"
#include "shell/local_settings.h"
#include "shell/services/economy_services.h"
#include "social/boards/leaderboard_service.h"
#include "support/backend_fakes.h"
#include "support/game_test.h"
#include "support/harness/scripted_person.h"

namespace zidu {
namespace {

// The boards' rules of the game, on boards in memory.
class BoardsLogicTest : public GameTest {
protected:
    BoardsLogicTest() {
        player.options.boards = boards;
        player.options.accounts = std::make_shared<FakeAccounts>();
        player.Launch();
        simulation.Wait(4s);  // past the start-up look at the ended periods
    }

    static LeaderboardService& Service() { return LeaderboardService::instance(); }

    // A weekly period that ended on 2030-01-07 with the player first, a prize of 5000 coins, and
    // the one that follows it.
    static constexpr const char* kEnded = "1893974400";
    void EndTheWeekWithThePlayerFirst() {
        boards->listings[{"weekly", 0}].expiryTime = "2030-01-14T00:00:00Z";
        boards->listings[{"weekly", 1893974400}].ownerRecords = {
            std::make_shared<const BoardRecord>(BoardRecord{.ownerId = FakeBoards::kPlayerId,
                                                            .rank = "1",
                                                            .expiryTime = "2030-01-07T00:00:00Z"})};
        Remember(kEnded);
    }
    // As the save file remembers the end of the weekly period.
    static void Remember(const std::string& end) {
        EconomyServices::Saves().SetString(LocalSettings::LeaderboardExpiryData,
                                           nlohmann::json{{"weekly", end}}.dump());
    }
    static std::string Remembered() {
        return EconomyServices::Saves().GetString(LocalSettings::LeaderboardExpiryData, "");
    }
    static std::int64_t Balance() {
        return EconomyServices::CurrencyService().GetCurrencyBalance("coin");
    }

    std::shared_ptr<FakeBoards> boards = std::make_shared<FakeBoards>();
};

TEST_F(BoardsLogicTest, AMatchWritesEachBoardItsChangeOrItsNewTotalAboveTheFloor) {
    const struct {
        AggregationMethod aggregation;
        std::optional<int> floor;
        std::optional<int> kept;
        int change;
        std::optional<BackendError> failure;
        std::optional<int> written;
    } cases[] = {
        {AggregationMethod::Incr, std::nullopt, 40, -3, std::nullopt, -3},
        {AggregationMethod::Incr, 0, 40, -3, std::nullopt, 0},  // the floor is the change's
        {AggregationMethod::Set, std::nullopt, 40, 5, std::nullopt, 45},
        {AggregationMethod::Set, std::nullopt, std::nullopt, 5, std::nullopt, 5},
        {AggregationMethod::Set, 0, 2, -5, std::nullopt, 0},  // and here the total's
        // Sent without the total, the change would replace it.
        {AggregationMethod::Set, std::nullopt, 40, 5, BackendError{"lost"}, std::nullopt},
        {AggregationMethod::Set, std::nullopt, 40, 5, BackendError{"refused", 404, 3},
         std::nullopt},
    };
    LeaderboardConfigInstance& global = Service().leaderboardConfig.configs.at(2);
    for (const auto& test : cases) {
        global.aggregationMethod = test.aggregation;
        global.hasMinimumValue = test.floor.has_value();
        global.minimumValue = test.floor.value_or(0);
        boards->listings.erase({"global", 0});
        if (test.kept) {
            boards->Put("global", FakeBoards::kPlayerId, *test.kept);
        }
        boards->written.clear();
        boards->failure = test.failure;
        Service().UpdateLeaderboard(LeaderboardNames::global, test.change);
        simulation.Wait(0.1s);  // the read and the write
        const auto sent =
            boards->written.empty() ? std::nullopt : std::optional(boards->written.front().second);
        EXPECT_EQ(sent, test.written) << static_cast<int>(test.aggregation) << " " << test.change;
        EXPECT_EQ(TakeLogged("could not be read"), test.failure ? 1 : 0);
    }
}

TEST_F(BoardsLogicTest, TheListingOfANewPeriodPaysTheEndedOneOnceEvenIfItsEndIsRememberedAgain) {
    EndTheWeekWithThePlayerFirst();
    const std::int64_t before = Balance();

    Service().RequestLeaderboards();
    simulation.Wait(1s);
    EXPECT_EQ(Balance(), before + 5000);
    EXPECT_THAT(boards->asked,
                testing::Contains(std::pair<std::string, std::int64_t>("weekly", 1893974400)));

    // As though the save of the new period's end had been lost.
    Remember(kEnded);
    simulation.Wait(60s);  // the cooldown
    Service().RequestLeaderboards();
    simulation.Wait(1s);
    EXPECT_EQ(Balance(), before + 5000);
    EXPECT_NE(Remembered(), nlohmann::json({{"weekly", kEnded}}).dump());
}

TEST_F(BoardsLogicTest, AnEndedPeriodsPrizeIsPaidOnceWhicheverPathComesFirst) {
    using namespace std::chrono;
    EndTheWeekWithThePlayerFirst();
    simulation.wallClock->now = sys_days(2030y / January / 8);
    player.Relaunch();  // the start-up path queues the prize for the popup
    simulation.Wait(4s);
    ASSERT_TRUE(player.Shows("LeaderboardReward.claim"));
    const std::int64_t before = Balance();

    // Before the claim, the listing of the new period finds the ended one too, and pays it at once.
    Service().RequestLeaderboards();
    simulation.Wait(1s);
    ASSERT_EQ(Balance(), before + 5000);
    const std::string running = Remembered();
    ASSERT_NE(running, nlohmann::json({{"weekly", kEnded}}).dump());

    // The claim then pays nothing, and forgets only the period that it claimed.
    simulation.Wait(1.5s);
    player.Tap("Reward.claim");
    simulation.Wait(2.5s);
    player.Tap("LeaderboardReward.claim");
    simulation.Wait(1s);
    EXPECT_FALSE(player.Shows("LeaderboardReward.claim"));
    EXPECT_EQ(Balance(), before + 5000);
    EXPECT_EQ(Remembered(), running);

    // Nor does a restart pay it, on either path.
    player.Relaunch();
    simulation.Wait(5s);
    Service().RequestLeaderboards();
    simulation.Wait(1s);
    EXPECT_FALSE(player.Shows("LeaderboardReward.claim"));
    EXPECT_EQ(Balance(), before + 5000);
}

// The server keeps the statistic in the write's own transaction, so a match costs the backend
// one write a board, however often its end is reported.
TEST_F(BoardsLogicTest, AMatchWritesEachOfTheThreeBoardsOnce) {
    constexpr int kShortMap = 0;
    ScriptedPerson person{simulation, player};
    person.StartMatch(kShortMap);
    person.PlayUntil([&] { return core().Has<EndMatch>(); });
    core().Replace<EndMatch>(core().Get<EndMatch>().valueWinnerTeam);
    simulation.Wait(1s);

    std::vector<std::string> written;
    for (const auto& [board, score] : boards->written) {
        written.push_back(board);
    }
    EXPECT_THAT(written, testing::UnorderedElementsAre("weekly", "monthly", "global"));
}

}  // namespace
}  // namespace zidu
