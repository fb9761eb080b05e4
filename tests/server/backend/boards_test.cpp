#include <gmock/gmock.h>

#include <QDateTime>

#include "server/backend/boards_fixture.h"

namespace zidu {
namespace {

using nlohmann::json;
using BoardsTest = BoardsServerTest;

TEST_P(BoardsTest, AWriteCombinesUnderTheBoardsOperatorAndAnswersTheResult) {
    struct Case {
        std::string board;
        std::vector<std::int64_t> writes;
        std::string kept;
    };
    const Player ana = NewPlayer("device-ana-0001");
    for (const Case& test : {Case{"best", {5, -3, 9, 2}, "9"}, Case{"incr", {20, -12, -30}, "-22"},
                             Case{"decr", {4, -1}, "-3"}, Case{"set", {140, 160, -5}, "-5"},
                             Case{"weekly", {0}, "0"}}) {
        std::string last;
        for (const std::int64_t score : test.writes) {
            const HttpAnswer answer = Write(ana, test.board, score);
            ASSERT_EQ(answer.status, 200) << answer.body;
            last = answer.body["score"];
        }
        EXPECT_EQ(last, test.kept) << test.board;
        const json records = List(ana, test.board, "limit=5").body["records"];
        ASSERT_EQ(records.size(), 1u) << test.board;
        EXPECT_EQ(records[0]["score"], test.kept) << test.board;
        EXPECT_EQ(records[0]["rank"], "1");
        EXPECT_EQ(records[0]["owner_id"], ana.id);
    }
}

TEST_P(BoardsTest, TiesTakeDistinctRanksThatEveryReaderSeesAlike) {
    std::vector<Player> players;
    for (int i = 0; i < 5; ++i) {
        players.push_back(NewPlayer("device-tie-000" + std::to_string(i)));
        // Scores 10, 20, 20, 20, 5.
        ASSERT_EQ(Write(players.back(), "incr", i == 0 ? 10 : i == 4 ? 5 : 20).status, 200);
    }
    const json seen = List(players[0], "incr", "limit=10").body["records"];
    ASSERT_EQ(seen.size(), 5u);
    std::vector<std::string> ranks;
    for (const json& record : seen) {
        ranks.push_back(record["rank"]);
    }
    EXPECT_THAT(ranks, testing::ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(seen[3]["score"], "10");
    StartWithBoards();  // the index is built again from the store
    for (const Player& reader : players) {
        EXPECT_EQ(List(reader, "incr", "limit=10").body["records"], seen);
    }
}

TEST_P(BoardsTest, OwnersAreReadApartFromTheTopPageWithTheirTrueRanks) {
    std::vector<Player> players;
    for (int i = 0; i < 6; ++i) {
        players.push_back(NewPlayer("device-own-000" + std::to_string(i)));
        ASSERT_EQ(Write(players.back(), "best", 100 - i).status, 200);
    }
    const Player& last = players.back();  // rank 6
    const HttpAnswer top = List(players[0], "best", "limit=2&owner_ids=" + last.id + ",nobody");
    ASSERT_EQ(top.status, 200) << top.body;
    EXPECT_EQ(top.body["records"].size(), 2u);
    ASSERT_EQ(top.body["owner_records"].size(), 1u);
    EXPECT_EQ(top.body["owner_records"][0]["rank"], "6");

    // With limit 1 the owner's own record, never a neighbour's; nothing without one.
    const json own = Around(players[0], "best", players[3].id, "limit=1").body["records"];
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["owner_id"], players[3].id);
    EXPECT_EQ(own[0]["rank"], "4");
    const json window = Around(players[0], "best", last.id, "limit=3").body["records"];
    ASSERT_EQ(window.size(), 3u);
    EXPECT_EQ(window[0]["rank"], "4");
    const Player stranger = NewPlayer("device-stranger-01");
    EXPECT_TRUE(Around(stranger, "best", stranger.id, "limit=1").body["records"].empty());
}

TEST_P(BoardsTest, APeriodEndsOnTheServersClockAndStaysReadableByItsExpiry) {
    const Player ana = NewPlayer("device-ana-0001");
    const json first = Write(ana, "weekly", 30).body;
    const std::string expiryTime = first["expiry_time"];
    EXPECT_THAT(expiryTime, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T00:00:00\\+00:00"));
    EXPECT_EQ(Write(ana, "weekly", 5).body["expiry_time"], expiryTime);
    EXPECT_EQ(Write(ana, "incr", 1).body["expiry_time"], "");
    const std::int64_t expiry =
        QDateTime::fromString(QString::fromStdString(expiryTime), Qt::ISODate).toSecsSinceEpoch();

    EXPECT_EQ(List(ana, "weekly", "limit=1").body["expiry_time"], expiryTime);
    EXPECT_EQ(List(ana, "incr", "limit=1").body["expiry_time"], "");

    // Before anyone writes in it, the new period's listings already name its end.
    MoveClock(24 * 8);
    const json empty = List(ana, "weekly", "limit=5&owner_ids=" + ana.id).body;
    ASSERT_TRUE(empty["records"].empty()) << empty;
    const std::string nextEnd = empty["expiry_time"];
    EXPECT_NE(nextEnd, expiryTime);
    EXPECT_EQ(Around(ana, "weekly", ana.id, "limit=1").body["expiry_time"], nextEnd);
    const json next = Write(ana, "weekly", 7).body;
    EXPECT_EQ(next["score"], "7");
    EXPECT_EQ(next["expiry_time"], nextEnd);
    StartWithBoards();
    const json ended =
        List(ana, "weekly", "limit=1&owner_ids=" + ana.id + "&expiry=" + std::to_string(expiry))
            .body;
    ASSERT_EQ(ended["owner_records"].size(), 1u) << ended;
    EXPECT_EQ(ended["owner_records"][0]["score"], "35");
    EXPECT_EQ(ended["owner_records"][0]["expiry_time"], expiryTime);
    EXPECT_EQ(ended["expiry_time"], expiryTime);
    EXPECT_EQ(List(ana, "weekly", "limit=1").body["records"][0]["score"], "7");
}

TEST_P(BoardsTest, RefusesWhatIsNotAWriteOrAReadOfAKnownBoard) {
    const Player ana = NewPlayer("device-ana-0001");
    struct Case {
        std::string name;
        std::string method;
        std::string path;
        json body;
        std::string token;
        int status;
    };
    for (const Case& refused : {
             Case{"no session", "POST", "/v1/leaderboard/incr", {{"score", 1}}, "", 401},
             Case{"unknown board", "POST", "/v1/leaderboard/nope", {{"score", 1}}, ana.token, 404},
             Case{"text score", "POST", "/v1/leaderboard/incr", {{"score", "1"}}, ana.token, 400},
             Case{"huge score",
                  "POST",
                  "/v1/leaderboard/incr",
                  {{"score", 1LL << 60}},
                  ana.token,
                  400},
             Case{"limit 0", "GET", "/v1/leaderboard/incr?limit=0", nullptr, ana.token, 400},
             Case{"limit 101", "GET", "/v1/leaderboard/incr?limit=101", nullptr, ana.token, 400},
             Case{"bad expiry", "GET", "/v1/leaderboard/weekly?expiry=x", nullptr, ana.token, 400},
         }) {
        EXPECT_EQ(calls->Call(refused.method, refused.path, refused.body, refused.token).status,
                  refused.status)
            << refused.name;
    }
    // A payload's owner is ignored: the writer is the session's user.
    const Player bob = NewPlayer("device-bob-0001");
    const json written =
        calls->Call("POST", "/v1/leaderboard/incr", {{"score", 3}, {"owner_id", bob.id}}, ana.token)
            .body;
    EXPECT_EQ(written["owner_id"], ana.id);
}

ZIDU_ON_BOTH_ENGINES(BoardsTest);

}  // namespace
}  // namespace zidu
