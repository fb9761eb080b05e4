#include "server/backend/rows_by_key.h"

#include <fmt/core.h>

#include <type_traits>
#include <variant>

#include "server/backend/batches.h"

namespace zidu::server {
namespace {

// The keys as one JSON array, written by hand: a general JSON value costs an allocation a key.
std::string JsonArray(const std::vector<Value>& keys) {
    std::string json = "[";
    json.reserve(keys.size() * 72);  // a device's hash and its quotes
    for (const Value& value : keys) {
        if (json.size() > 1) {
            json += ',';
        }
        std::visit(
            [&](const auto& one) {
                using T = std::decay_t<decltype(one)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    json += "null";
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    json += std::to_string(one);
                } else {
                    AppendJsonText(json, one);
                }
            },
            value);
    }
    json += ']';
    return json;
}

}  // namespace

void AppendJsonText(std::string& json, std::string_view text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    json += '"';
    size_t plain = 0;  // the first byte not yet written
    for (size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c != '"' && c != '\\' && c >= 0x20) {
            continue;
        }
        json.append(text.substr(plain, at - plain));
        plain = at + 1;
        if (c < 0x20) {
            json += "\\u00";
            json += kDigits[c >> 4];
            json += kDigits[c & 0xf];
        } else {
            json += '\\';
            json += static_cast<char>(c);
        }
    }
    json.append(text.substr(plain));
    json += '"';
}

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
