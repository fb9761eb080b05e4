#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

// The text forms of values in the local settings and room properties, the same in every locale.
namespace zidu {

template <class T>
std::string ToStoredText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        return fmt::format("{}", value);
    }
}

// Nothing unless the whole text is a T. Booleans are read in any letter case.
template <class T>
std::optional<T> FromStoredText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        const auto spells = [text](std::string_view word) {
            return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                              [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
        };
        return spells("true") || spells("false") ? std::optional(spells("true")) : std::nullopt;
    } else {
        T value{};
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        return error == std::errc{} && stop == end && std::isfinite(value) ? std::optional(value)
                                                                           : std::nullopt;
    }
}

}  // namespace zidu
