#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "server/backend/boards_fixture.h"
#include "server/store/store.h"
#include "support/harness/patience.h"

namespace zidu {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using server::OpenPostgres;
using server::Transaction;

// A write of the real server that PostgreSQL rolls back to end a deadlock, made on purpose by
// another connection: it holds the row that the write needs, waits until the write waits for it,
// and then asks for the table that the write has begun to change. The write waited first, so it
// is the one that the database finds in the deadlock and rolls back.
using RolledBackTest = BoardsServerTest;

TEST_P(RolledBackTest, AWriteThatLosesADeadlockIsTriedAgainAndAnswersAsAFirstTryWould) {
    struct Case {
        std::string name;
        std::string table;
        std::string row;  // which rows of it the write needs, given the owner's id
        std::function<HttpAnswer(const Player&)> write;
        std::function<void(const Player&, const HttpAnswer&)> check;
    };
    const auto save = [&](const Player& player, const std::vector<std::string>& keys,
                          const std::string& value) {
        json objects = json::array();
        for (const std::string& key : keys) {
            objects.push_back({{"collection", "saves"}, {"key", key}, {"value", value}});
        }
        return calls->Call("PUT", "/v1/storage", {{"objects", objects}}, player.token);
    };
    const auto readSave = [&](const Player& player, const std::string& key) {
        return calls
            ->Call("POST", "/v1/storage/read",
                   {{"object_ids", {{{"collection", "saves"}, {"key", key}}}}}, player.token)
            .body["objects"][0]["value"];
    };
    const std::vector<Case> cases = {
        {"a board write, one statement", "leaderboard_records", "owner_id = ?",
         [&](const Player& player) { return Write(player, "incr", 5); },
         [&](const Player& player, const HttpAnswer& answer) {
             EXPECT_EQ(answer.body["score"], "6");
             EXPECT_EQ(List(player, "incr", "limit=5").body["records"][0]["score"], "6");
         }},
        {"a save, one statement", "storage", "user_id = ?",
         [&](const Player& player) { return save(player, {"slot"}, R"({"coins":2})"); },
         [&](const Player& player, const HttpAnswer& answer) {
             EXPECT_EQ(answer.body["acks"].size(), 1u);
             EXPECT_EQ(readSave(player, "slot"), R"({"coins":2})");
         }},
        // The second object's row: the first is written before the deadlock, and again after it.
        {"a save of two objects, one transaction", "storage", "user_id = ? AND key = 'other'",
         [&](const Player& player) {
             return save(player, {"slot", "other"}, R"({"coins":3})");
         },
         [&](const Player& player, const HttpAnswer& answer) {
             // Each object once, though the transaction ran twice.
             EXPECT_EQ(answer.body["acks"].size(), 2u) << answer.body;
             EXPECT_EQ(readSave(player, "slot"), R"({"coins":3})");
             EXPECT_EQ(readSave(player, "other"), R"({"coins":3})");
         }},
    };
    const auto other = OpenPostgres(database->address(), 2);
    for (size_t at = 0; at < cases.size(); ++at) {
        const Case& test = cases[at];
        SCOPED_TRACE(test.name);
        const Player ana = NewPlayer("device-deadlocked-" + std::to_string(at));
        // The rows that the write will change.
        ASSERT_EQ(Write(ana, "incr", 1).status, 200);
        ASSERT_EQ(save(ana, {"slot", "other"}, R"({"coins":1})").status, 200);

        std::promise<void> locked;
        std::string failed;
        std::jthread holder([&] {
            try {
                other->Transact([&](Transaction& transaction) {
                    // Longer than the server's own, so that this side is never the one rolled back.
                    transaction.Script("SET LOCAL deadlock_timeout = '60s'");
                    transaction.Query(
                        fmt::format("SELECT 1 FROM {} WHERE {} FOR UPDATE", test.table, test.row),
                        {ana.id});
                    locked.set_value();
                    const auto waited = std::chrono::steady_clock::now() + kPatience;
                    while (transaction
                                   .QueryOne("SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND "
                                             "locktype = 'transactionid' AND "
                                             "transactionid::text = pg_current_xact_id()::text")
                                   ->Int(0) == 0 &&
                           std::chrono::steady_clock::now() < waited) {
                        std::this_thread::sleep_for(10ms);
                    }
                    transaction.Script(fmt::format("LOCK TABLE {} IN SHARE MODE", test.table));
                });
            } catch (const std::exception& error) {
                failed = error.what();
            }
        });
        locked.get_future().wait();
        const HttpAnswer answer = test.write(ana);
        holder.join();
        ASSERT_EQ(failed, "");
        EXPECT_EQ(answer.status, 200) << answer.body;
        if (answer.status == 200) {
            test.check(ana, answer);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RolledBackTest, testing::Values(Engine::kPostgres),
                         [](const auto& info) { return PrintToString(info.param); });

}  // namespace
}  // namespace zidu
