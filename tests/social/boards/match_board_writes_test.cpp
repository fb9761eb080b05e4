#include <gmock/gmock.h>

#include "support/backend_fakes.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

// The boards' side of a match's payout, on boards in memory.
class MatchBoardWritesTest : public MatchFlowTest {
protected:
    MatchBoardWritesTest() {
        player.options.boards = boards;
        player.options.accounts = std::make_shared<FakeAccounts>();
        player.Launch();
    }

    std::shared_ptr<FakeBoards> boards = std::make_shared<FakeBoards>();
};

// The server keeps the statistic in the write's own transaction, so a match costs the backend
// one write a board and nothing more, however its end is reported.
TEST_F(MatchBoardWritesTest, AMatchWritesEachOfTheThreeBoardsOnce) {
    person.StartMatch(kShortMap);
    person.PlayUntil([&] { return core().Has<EndMatch>(); });
    core().Replace<EndMatch>(core().Get<EndMatch>().value_winnerTeam);
    simulation.Wait(1s);

    std::vector<std::string> written;
    for (const auto& [board, score] : boards->written) {
        written.push_back(board);
    }
    EXPECT_THAT(written, testing::UnorderedElementsAre("weekly", "monthly", "global"));
}

}  // namespace
}  // namespace zidu
