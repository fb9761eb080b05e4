#include "server/backend/rows_by_key.h"

#include <fmt/core.h>

#include <type_traits>
#include <variant>

#include "server/backend/batches.h"
#include "server/backend/json_text.h"

namespace zidu::server {
namespace {

// The keys as one JSON array.
std::string JsonArray(const std::vector<Value>& keys) {
    JsonArrayText json;
    json.Reserve(keys.size() * 72);  // room for keys of 64 bytes, as devices' hashes are
    for (const Value& value : keys) {
        std::visit(
            [&](const auto& one) {
                using T = std::decay_t<decltype(one)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    json.AddNull();
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    json.AddNumber(one);
                } else {
                    json.AddText(one);
                }
            },
            value);
    }
    return std::move(json).Close();
}

}  // namespace

std::string RowsByKey(Store::Engine engine, std::string_view columns, std::string_view table,
                      std::string_view key, std::vector<Value>& keys) {
    if (engine == Store::Engine::kPostgres || keys.size() == 1) {
        return fmt::format("SELECT {} FROM {} WHERE {}", columns, table, OneOf(key, keys));
    }
    // SQLite gathers the list of "key IN (?, ?)" into a table of its own at each run, which costs
    // more than the lookups. Here the keys are one parameter, a JSON array, walked first, as CROSS
    // JOIN keeps the order of its tables, and each is looked up in the table's index.
    keys = {JsonArray(keys)};
    return fmt::format("SELECT {} FROM json_each(?) AS one CROSS JOIN {} ON {}.{} = one.value",
                       columns, table, table, key);
}

}  // namespace zidu::server
