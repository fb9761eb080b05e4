/*
 * Checks the boards over HTTP, and the text form of their times directly. Most cases write as
 * signed-in players, read the records back and compare scores, ranks, owners and period ends with
 * values worked out by hand. Several restart the server and read again, so that what it held in
 * memory and what its store kept must agree. One moves the clock past a weekly reset, and one
 * writes from eight threads at once to see that no write is lost or counted twice.
 */
#include "server/backend/boards/boards.h"

#include <gmock/gmock.h>

#include <QDateTime>
#include <QTimeZone>
#include <numeric>
#include <thread>

#include "protocol/backend/api.h"
#include "server/backend/boards_fixture.h"

namespace zidu {
namespace {

using nlohmann::json;
using BoardsTest = BoardsServerTest;

TEST_P(BoardsTest, AWriteCombinesUnderTheBoardsOperatorAndKeepsTheResultAsTheStatistic) {
    struct Case {
        std::string board;
        std::vector<std::int64_t> writes;
        std::string kept;
    };
    const Player ana = NewPlayer("device-ana-0001");
    // The kept values follow the writes in order: incr goes 20, 8, -22, while decr holds -4 after
    // a first write of 4 and -3 after -1. The weekly row writes a single 0, which must still make
    // a record. One player serves all the rows because each has a board of its own.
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
        // The write keeps the record's score as the player's statistic too.
        EXPECT_EQ(
            calls->Rpc("get_user_statistics", {{"userId", ana.id}}, ana.token).body[test.board],
            std::stoll(test.kept))
            << test.board;
    }
}

// Writes that arrive together are committed together: several of one record still combine one
// after another, each answering its own total, and those that would leave the board's range are
// refused alone.
TEST_P(BoardsTest, WritesAtOnceCombineOneAfterAnotherAndEachAnswersItsOwnResult) {
    constexpr int kThreads = 8;
    // Ana's total fits 1023 of them: the last 17 overflow.
    constexpr int kWrites = 130;
    constexpr std::int64_t kStep = api::kMaxBoardScore;
    // With equal positive steps it does not matter which thread comes first: once 1023 writes are
    // in, the other 8 * 130 - 1023 = 17 are refused.
    constexpr int kFitting = 1023;
    constexpr int kEvery = 5;  // the others write at every fifth of Ana's
    const Player ana = NewPlayer("device-ana-0001");
    std::vector<Player> others;
    others.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        others.push_back(NewPlayer("device-many-000" + std::to_string(i)));
    }
    // Each thread appends to its own element, so the vectors need no lock while the writers run.
    std::array<std::vector<HttpAnswer>, kThreads> anas;
    std::array<std::vector<int>, kThreads> statuses;
    {
        // The inner block is what waits: leaving it destroys the jthreads, which joins them,
        // before the answers are read.
        std::vector<std::jthread> writers;
        writers.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread) {
            writers.emplace_back([&, thread] {
                const BackendCalls own(server->url().port());
                const auto write = [&](const Player& player, const std::string& board,
                                       std::int64_t score) {
                    return own.Call("POST", "/v1/leaderboard/" + board, {{"score", score}},
                                    player.token);
                };
                for (int count = 0; count < kWrites; ++count) {
                    anas[thread].push_back(write(ana, "incr", kStep));
                    // True for counts 0, 5 and so on to 125, which makes 26 rounds. The other
                    // player's best rises to 125, and its incr total grows by the thread's number
                    // each time: 7 * 26 = 182 for thread 7, and 0 for thread 0, which still has a
                    // record.
                    if (count % kEvery == 0) {
                        statuses[thread].push_back(write(others[thread], "best", count).status);
                        statuses[thread].push_back(write(others[thread], "incr", thread).status);
                    }
                }
            });
        }
    }
    std::vector<std::int64_t> totals;
    int refused = 0;
    for (const auto& own : anas) {
        for (const HttpAnswer& answer : own) {
            if (answer.status == 200) {
                totals.push_back(std::stoll(answer.body.value("score", "0")));
            } else {
                EXPECT_EQ(answer.status, 400) << answer.body;
                ++refused;
            }
        }
    }
    // Answers reach the threads in no fixed order, so the totals are sorted. Two writes combined
    // from the same stored score would show here as a repeated total and a missing one.
    std::ranges::sort(totals);
    std::vector<std::int64_t> expected(kFitting);
    for (int k = 0; k < kFitting; ++k) {
        expected[k] = (k + 1) * kStep;
    }
    EXPECT_EQ(totals, expected);
    EXPECT_EQ(refused, kThreads * kWrites - kFitting);
    for (const auto& own : statuses) {
        EXPECT_THAT(own, testing::Each(200));
    }
    // What the answers said is what is kept, in memory and in the store.
    constexpr int kRounds = kWrites / kEvery;
    // The first pass reads the server that took the writes, the second the one started again after
    // it. A refused write must have left no trace in either.
    for (int restart = 0; restart < 2; ++restart) {
        const json incr = List(ana, "incr", "limit=100").body["records"];
        ASSERT_EQ(incr.size(), kThreads + 1u);
        EXPECT_EQ(incr[0]["owner_id"], ana.id);
        EXPECT_EQ(incr[0]["score"], std::to_string(kFitting * kStep));
        for (size_t rank = 1; rank < incr.size(); ++rank) {
            // Thread t's player holds t * kRounds: the highest thread ranks second.
            EXPECT_EQ(incr[rank]["score"], std::to_string((kThreads - rank) * kRounds));
            EXPECT_EQ(incr[rank]["owner_id"], others[kThreads - rank].id);
        }
        const json best = List(ana, "best", "limit=100").body["records"];
        ASSERT_EQ(best.size(), static_cast<size_t>(kThreads));
        // All eight tie at (26 - 1) * 5 = 125, so the order of their owners is left unchecked.
        for (const json& record : best) {
            EXPECT_EQ(record["score"], std::to_string((kRounds - 1) * kEvery));
        }
        StartWithBoards();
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
    // Ranks 1 to 3 are the tied 20s, so the 10 that was written first comes fourth.
    EXPECT_EQ(seen[3]["score"], "10");
    StartWithBoards();  // the index is built again from the store
    // Whole records are compared, so a restart that changed the order of the ties or any field
    // would fail.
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
    // The id "nobody" has no record: it is left out of owner_records without failing the request.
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
    // The last of six has no one below, so the window of three slides up to ranks 4, 5 and 6
    // rather than coming back short.
    const json window = Around(players[0], "best", last.id, "limit=3").body["records"];
    ASSERT_EQ(window.size(), 3u);
    EXPECT_EQ(window[0]["rank"], "4");
    const Player stranger = NewPlayer("device-stranger-01");
    EXPECT_TRUE(Around(stranger, "best", stranger.id, "limit=1").body["records"].empty());
}

// Each record's times are written by hand: they must read as the calendar does, leap days, the
// last second of a day and times before 1970 among them.
TEST(BoardTimesTest, ADateTimeReadsAsTheCalendarDoes) {
    // 0 and -1 lie on either side of the start of 1970. 951782400 is a multiple of 86400, so a
    // midnight, and 951868799 is the last second of that same day.
    std::vector<std::int64_t> seconds = {0,          -1,           951782400,   951868799,
                                         1798761599, -62135596800, 253402300799};
    // The step is 397 days less 397 seconds, so the time of day moves back by 6 minutes 37 seconds
    // from one sample to the next instead of staying the same.
    for (std::int64_t at = -2'000'000'000; at < 4'000'000'000; at += 86'399 * 397) {
        seconds.push_back(at);
    }
    for (const std::int64_t at : seconds) {
        const QString calendar =
            QDateTime::fromSecsSinceEpoch(at, QTimeZone::utc()).toString("yyyy-MM-ddTHH:mm:ss");
        EXPECT_EQ(server::DateTimeText(at), calendar.toStdString() + "+00:00") << at;
    }
    // One second past the largest value above: the year must grow to five digits, not be cut to
    // four.
    EXPECT_EQ(server::DateTimeText(253402300800), "10000-01-01T00:00:00+00:00");
}

TEST_P(BoardsTest, APeriodEndsOnTheServersClockAndStaysReadableByItsExpiry) {
    const Player ana = NewPlayer("device-ana-0001");
    const json first = Write(ana, "weekly", 30).body;
    const std::string expiryTime = first["expiry_time"];
    EXPECT_THAT(expiryTime, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T00:00:00\\+00:00"));
    EXPECT_EQ(Write(ana, "weekly", 5).body["expiry_time"], expiryTime);
    EXPECT_EQ(Write(ana, "incr", 1).body["expiry_time"], "");
    // The answers give the end as text, while the expiry query takes seconds since 1970, so it is
    // converted here for the read of the ended period below.
    const std::int64_t expiry =
        QDateTime::fromString(QString::fromStdString(expiryTime), Qt::ISODate).toSecsSinceEpoch();

    EXPECT_EQ(List(ana, "weekly", "limit=1").body["expiry_time"], expiryTime);
    EXPECT_EQ(List(ana, "incr", "limit=1").body["expiry_time"], "");

    // Before anyone writes in it, the new period's listings already name its end, and the server's
    // time, as its own clock has it.
    MoveClock(24 * 8);
    // Eight days pass the weekly end whatever day the test runs on. From a Sunday they pass two
    // ends, landing on a Monday, so the new end is checked below for being different, not for
    // being one week later.
    const std::int64_t moved =
        QDateTime::currentMSecsSinceEpoch() + std::int64_t{8 * 24 * 3600'000};
    const json empty = List(ana, "weekly", "limit=5&owner_ids=" + ana.id).body;
    ASSERT_TRUE(empty["records"].empty()) << empty;
    // The minute of tolerance covers the time between reading the clock here and the server's
    // answer.
    EXPECT_NEAR(empty.value("server_time_ms", std::int64_t{0}), moved, 60'000);
    const std::string nextEnd = empty["expiry_time"];
    EXPECT_NE(nextEnd, expiryTime);
    EXPECT_EQ(Around(ana, "weekly", ana.id, "limit=1").body["expiry_time"], nextEnd);
    // The new period starts from nothing: adding to the old total would give 35 + 7 = 42.
    const json next = Write(ana, "weekly", 7).body;
    EXPECT_EQ(next["score"], "7");
    EXPECT_EQ(next["expiry_time"], nextEnd);
    // The ended period has to outlive a restart as well, and its listing must carry its own end,
    // not the current one.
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
    // Each row is valid but for one thing, so the status can be put down to it. The limits 0 and
    // 101 lie just outside 1 and 100, which other tests use with success. 1LL << 60 is a whole
    // number that fits in 64 bits and is still too large for one write.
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
