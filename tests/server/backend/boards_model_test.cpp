/*
 * Drives the server through 400 random steps and compares its answers with a plain in-memory
 * model. A step writes a score, lists a board, reads around a player, restarts the server or moves
 * the clock on. An accepted write goes into the model too, and reads are checked against the
 * model's ranking for the same board and period. The model and the clock offset live in the test,
 * so they carry over the server's restarts.
 */
#include <gmock/gmock.h>

#include <QDateTime>
#include <QTimeZone>
#include <map>
#include <random>

#include "server/backend/boards_fixture.h"

namespace zidu {
namespace {

using nlohmann::json;
using BoardsModelTest = BoardsServerTest;

// What the boards should hold, kept plainly: every period's scores by owner.
struct Model {
    struct Board {
        std::string op;
        std::string reset;
    };
    std::map<std::string, Board> boards = {
        {"best", {"best", "never"}},    {"incr", {"incr", "never"}},
        {"decr", {"decr", "never"}},    {"set", {"set", "never"}},
        {"weekly", {"incr", "weekly"}}, {"monthly", {"best", "monthly"}},
    };
    // (board, period end) to owner to score.
    std::map<std::pair<std::string, std::int64_t>, std::map<std::string, std::int64_t>> scores;

    // Gives the end of the period that holds `now`, a midnight UTC in seconds since 1970, or 0 for
    // a board that never resets. A Wednesday is day 3, so 5 days are added; a Monday is day 1 and
    // gets 7, since a week that begins today ends on the next Monday.
    static std::int64_t PeriodEnd(const std::string& reset, const QDateTime& now) {
        const QDate today = now.toUTC().date();
        QDate end;
        if (reset == "weekly") {
            end = today.addDays(8 - today.dayOfWeek());  // the next Monday
        } else if (reset == "monthly") {
            // Going to the first of the month before adding one keeps the end on a first: 31
            // January becomes 1 January, then 1 February.
            end = QDate(today.year(), today.month(), 1).addMonths(1);
        } else {
            return 0;
        }
        return QDateTime(end, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    }

    // Combines one write as the server should and returns the score then held. An owner's first
    // write has nothing to combine with: decr counts from zero, so 4 is held as -4, and the others
    // hold the score itself. A following decr of -1 gives -4 + 1 = -3.
    std::int64_t Write(const std::string& board, std::int64_t period, const std::string& owner,
                       std::int64_t score) {
        auto& owners = scores[{board, period}];
        const auto stored = owners.find(owner);
        const std::string& op = boards.at(board).op;
        std::int64_t result = op == "decr" ? -score : score;
        if (stored != owners.end()) {
            result = op == "best"   ? std::max(stored->second, score)
                     : op == "incr" ? stored->second + score
                     : op == "decr" ? stored->second - score
                                    : score;
        }
        owners[owner] = result;
        return result;
    }

    // Owner and score in rank order.
    std::vector<std::pair<std::string, std::int64_t>> Ranked(const std::string& board,
                                                             std::int64_t period) const {
        std::vector<std::pair<std::string, std::int64_t>> ranked;
        if (const auto found = scores.find({board, period}); found != scores.end()) {
            ranked.assign(found->second.begin(), found->second.end());
        }
        // Higher scores come first, and equal ones go by owner id. Ids are unique map keys, so no
        // two entries compare equal and the order is fully determined.
        std::ranges::sort(ranked, [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        return ranked;
    }
};

std::string ExpiryText(std::int64_t period) {
    return period == 0 ? std::string()
                       : QDateTime::fromSecsSinceEpoch(period, QTimeZone::utc())
                             .toString("yyyy-MM-ddTHH:mm:ss+00:00")
                             .toStdString();
}

// (owner, score, rank, expiry) of each record, as the server gives them.
using Seen = std::vector<std::tuple<std::string, std::string, std::string, std::string>>;
// The conversions to std::string throw on a JSON number, so score and rank must arrive as text.
Seen Read(const json& records) {
    Seen seen;
    for (const json& record : records) {
        seen.emplace_back(record["owner_id"], record["score"], record["rank"],
                          record["expiry_time"]);
    }
    return seen;
}

TEST_P(BoardsModelTest, EveryReadMatchesAPlainModelThroughWritesRestartsAndRollovers) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE(testing::Message() << "replay with --gtest_random_seed=" << seed);
    std::mt19937 random(seed);
    // Gives 0 to below - 1. A bound of 0 would divide by zero, which is why endedPeriods is
    // checked for entries before one is drawn.
    const auto chance = [&](int below) { return static_cast<int>(random() % below); };

    Model model;
    std::vector<Player> players;
    players.reserve(7);
    for (int i = 0; i < 7; ++i) {
        players.push_back(NewPlayer("device-model-" + std::to_string(1000 + i)));
    }
    std::vector<std::string> boardNames;
    boardNames.reserve(model.boards.size());
    for (const auto& [name, board] : model.boards) {
        boardNames.push_back(name);
    }
    double hours = 0;
    std::map<std::string, std::vector<std::int64_t>> endedPeriods;
    // MoveClock gets the same running total of hours, which keeps the model and the server in the
    // same period.
    const auto now = [&] {
        return QDateTime::currentDateTimeUtc().addSecs(static_cast<std::int64_t>(hours * 3600));
    };
    const auto expect = [&](const std::string& board, std::int64_t period, std::int64_t first,
                            std::int64_t count) {
        const auto ranked = model.Ranked(board, period);
        Seen want;
        for (std::int64_t at = first; at < first + count && at < std::ssize(ranked); ++at) {
            want.emplace_back(ranked[at].first, std::to_string(ranked[at].second),
                              std::to_string(at + 1), ExpiryText(period));
        }
        return want;
    };

    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const std::string& board = boardNames[chance(std::ssize(boardNames))];
        const std::string& reset = model.boards[board].reset;
        const Player& player = players[chance(std::ssize(players))];
        const std::int64_t current = Model::PeriodEnd(reset, now());
        const int what = chance(100);
        if (what < 55) {
            // Often the same score, for ties.
            const std::int64_t score = chance(6) == 0 ? 7 : chance(41) - 20;
            const HttpAnswer answer = Write(player, board, score);
            ASSERT_EQ(answer.status, 200) << answer.body << server->Log();
            // The model takes the write here, after the server has accepted it, so both have
            // combined the same scores when they are compared.
            EXPECT_EQ(answer.body["score"],
                      std::to_string(model.Write(board, current, player.id, score)));
            EXPECT_EQ(answer.body["expiry_time"], ExpiryText(current)) << board;
        } else if (what < 75) {
            const int limit = 1 + chance(8);
            std::string owners;
            std::vector<std::string> asked;
            for (const Player& other : players) {
                if (chance(3) == 0) {
                    owners += (owners.empty() ? "" : ",") + other.id;
                    asked.push_back(other.id);
                }
            }
            std::int64_t period = current;
            std::string query = "limit=" + std::to_string(limit) + "&owner_ids=" + owners;
            if (!endedPeriods[board].empty() && chance(2) == 0) {
                period = endedPeriods[board][chance(std::ssize(endedPeriods[board]))];
                query += "&expiry=" + std::to_string(period);
            }
            const HttpAnswer answer = List(player, board, query);
            ASSERT_EQ(answer.status, 200) << answer.body;
            EXPECT_EQ(Read(answer.body["records"]), expect(board, period, 0, limit)) << board;
            Seen own;
            const auto ranked = model.Ranked(board, period);
            // owner_records must follow the order asked, whatever the ranks, and leave out an
            // owner without a record in the period.
            for (const std::string& id : asked) {
                const auto at =
                    std::ranges::find(ranked, id, &std::pair<std::string, std::int64_t>::first);
                if (at != ranked.end()) {
                    const auto rank = at - ranked.begin();
                    own.emplace_back(id, std::to_string(at->second), std::to_string(rank + 1),
                                     ExpiryText(period));
                }
            }
            EXPECT_EQ(Read(answer.body["owner_records"]), own) << board;
        } else if (what < 90) {
            const int limit = 1 + chance(5);
            const HttpAnswer answer =
                Around(player, board, player.id, "limit=" + std::to_string(limit));
            ASSERT_EQ(answer.status, 200) << answer.body;
            const auto ranked = model.Ranked(board, current);
            const auto at =
                std::ranges::find(ranked, player.id, &std::pair<std::string, std::int64_t>::first);
            Seen want;
            if (at != ranked.end()) {
                const std::int64_t rank = at - ranked.begin();
                const std::int64_t highest = std::max<std::int64_t>(0, std::ssize(ranked) - limit);
                // The window wants (limit - 1) / 2 records above the player, then slides to stay
                // full at either end. Of 7 ranked with limit 4, index 5 would start at 4, but the
                // highest full start is 3, so ranks 4 to 7 are shown; index 0 would start at -1
                // and is held at 0. With fewer records than the limit, highest is 0 and all are
                // shown.
                want = expect(board, current,
                              std::clamp<std::int64_t>(rank - (limit - 1) / 2, 0, highest), limit);
            }
            EXPECT_EQ(Read(answer.body["records"]), want) << board;
        } else if (what < 95) {
            // The model is not reset, so later steps fail if the restarted server has lost a
            // score.
            StartWithBoards();
        } else {
            // A day or up to five weeks on: periods roll over.
            for (const auto& [name, settings] : model.boards) {
                if (settings.reset != "never") {
                    // This must come before hours changes, or it would store the new period's end.
                    // A jump of one day may stay within the period, so an entry can repeat or
                    // still be current; the model is keyed by the end and answers for it all the
                    // same.
                    endedPeriods[name].push_back(Model::PeriodEnd(settings.reset, now()));
                }
            }
            hours += 24 * (1 + chance(35));
            MoveClock(hours);
        }
    }
}

ZIDU_ON_BOTH_ENGINES(BoardsModelTest);

}  // namespace
}  // namespace zidu
