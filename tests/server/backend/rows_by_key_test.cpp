#include "server/backend/rows_by_key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/each_engine.h"

namespace zidu::server {
namespace {

// Keys that a statement's text or a JSON text would have to escape come back as they were given, a
// key given twice finds its row, and one that no row has finds none, on both engines.
TEST(RowsByKeyTest, FindsTheRowOfEachKeyGivenAsItIs) {
    const std::vector<std::string> stored = {"plain", "a \"quoted\" one", "back\\slash", "زیدو",
                                             "tab\tline\n\x01\x1f"};
    OnEachEngine(1, [&](Store& store, bool) {
        store.Transact([&](Transaction& transaction) {
            transaction.Execute(
                "INSERT INTO users (id, username, create_ms, update_ms) VALUES ('u', 'u', 0, 0)");
            for (const std::string& hash : stored) {
                transaction.Execute("INSERT INTO devices (id_hash, user_id) VALUES (?, 'u')",
                                    {hash});
            }
        });
        std::vector<Value> keys = {
            stored[1], std::string("missing"), stored[2], stored[3], stored[1], stored[4]};
        const std::string sql =
            RowsByKey(store.engine(), "devices.id_hash", "devices", "id_hash", keys);
        std::set<std::string> found;
        for (const Row& row : store.Select(sql, keys)) {
            found.insert(row.Text(0));
        }
        EXPECT_EQ(found, (std::set<std::string>{stored[1], stored[2], stored[3], stored[4]}));
    });
}

}  // namespace
}  // namespace zidu::server
