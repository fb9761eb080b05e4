#include "server/backend/functions/statistics_reads.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "protocol/backend/api.h"
#include "support/each_engine.h"

namespace zidu::server {
namespace {

// Reads that queue while none is under way go as one statement of all their users: each reader
// hears their own, a user read twice is read once, and one with no statistics hears of none, on
// both engines. Each text is the one that the document of the same statistics dumps, names that
// need escapes or are not ASCII included, and numbers past 32 bits.
TEST(StatisticsReadsTest, ABatchOfReadsGivesEachReaderTheirOwn) {
    constexpr std::int64_t kLarge = api::kMaxWholeNumber;  // past what 32 bits hold
    OnEachEngine(2, [&](Store& store, bool) {
        store.Transact([](Transaction& transaction) {
            for (const char* user : {"a", "b", "c", "d", "e"}) {
                transaction.Execute(
                    "INSERT INTO users (id, username, create_ms, update_ms) VALUES (?, ?, 0, 0)",
                    {std::string(user), std::string(user)});
            }
            for (const auto& [user, name, value] : {std::tuple{"a", "wins", std::int64_t{3}},
                                                    {"a", "coins", -kLarge},
                                                    {"c", "wins", 1},
                                                    {"c", "say \"hi\"\n\\", 2},
                                                    {"c", "\xd8\xb2\xdb\x8c\xd8\xaf\xd9\x88", 4},
                                                    {"e", "level", 12}}) {
                transaction.Execute(
                    "INSERT INTO statistics (user_id, name, value) VALUES (?, ?, ?)",
                    {std::string(user), std::string(name), value});
            }
        });
        std::vector<std::function<void()>> jobs;
        StatisticsReads reads(store, [&](std::function<void()> job) { jobs.push_back(job); });
        const std::vector<std::string> readers = {"a", "b", "a", "c", "d", "e"};
        std::vector<std::string> heard(readers.size());
        for (size_t index = 0; index < readers.size(); ++index) {
            reads.Read(readers[index],
                       [&, index](std::exception_ptr error, std::string statistics) {
                           EXPECT_FALSE(error);
                           heard[index] = statistics;
                       });
        }
        ASSERT_EQ(jobs.size(), 1U);
        jobs.front()();
        const std::string a = nlohmann::json{{"coins", -kLarge}, {"wins", 3}}.dump();
        const std::string c = nlohmann::json{
            {"wins", 1},
            {"say \"hi\"\n\\", 2},
            {"\xd8\xb2\xdb\x8c\xd8\xaf\xd9\x88",
             4}}.dump();
        EXPECT_EQ(heard, (std::vector<std::string>{a, "{}", a, c, "{}",
                                                   nlohmann::json{{"level", 12}}.dump()}));
    });
}

}  // namespace
}  // namespace zidu::server
