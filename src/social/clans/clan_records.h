#pragma once

#include <nlohmann/json.hpp>
#include <type_traits>

namespace zidu {

// A field of a record from the server. Groups, profiles and messages carry the players' own text:
// a record that is no object, a missing field or a field of another kind reads as `fallback`.
template <class Value>
Value FieldOf(const nlohmann::json& record, const char* key, Value fallback) {
    if (!record.is_object()) {
        return fallback;
    }
    const auto found = record.find(key);
    if (found == record.end()) {
        return fallback;
    }
    if constexpr (std::is_same_v<Value, std::string>) {
        return found->is_string() ? found->get<std::string>() : fallback;
    } else if constexpr (std::is_same_v<Value, bool>) {
        return found->is_boolean() ? found->get<bool>() : fallback;
    } else {
        return found->is_number_integer() ? found->get<Value>() : fallback;
    }
}

inline std::string TextField(const nlohmann::json& record, const char* key) {
    return FieldOf(record, key, std::string());
}

}  // namespace zidu
