#include "server/backend/rows_by_key.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

#include "server/backend/batches.h"

namespace zidu::server {

std::string RowsByKey(Store::Engine engine, std::string_view columns, std::string_view table,
                      std::string_view key, std::vector<Value>& keys) {
    if (engine == Store::Engine::kPostgres || keys.size() == 1) {
        return fmt::format("SELECT {} FROM {} WHERE {}", columns, table, OneOf(key, keys));
    }
    // SQLite gathers the list of "key IN (?, ?)" into a table of its own at each run, which costs
    // more than the lookups. Here the keys are one parameter, a JSON array, walked first, as CROSS
    // JOIN keeps the order of its tables, and each is looked up in the table's index.
    nlohmann::json array = nlohmann::json::array();
    for (const Value& value : keys) {
        std::visit(
            [&](const auto& one) {
                if constexpr (std::is_same_v<std::decay_t<decltype(one)>, std::nullptr_t>) {
                    array.push_back(nullptr);
                } else {
                    array.push_back(one);
                }
            },
            value);
    }
    keys = {array.dump()};
    return fmt::format("SELECT {} FROM json_each(?) AS one CROSS JOIN {} ON {}.{} = one.value",
                       columns, table, table, key);
}

}  // namespace zidu::server
