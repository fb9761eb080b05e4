#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>

#include "protocol/backend/codec_kinds.h"
#include "protocol/json_text.h"

// The backend's members written as JSON text. An object's members are written in the byte order
// of their names, as a JSON document writes them, so that an answer reads the same whichever end
// or codec wrote it.
namespace zidu::api {

namespace codec {

// The positions of a layout's members in the byte order of their names.
template <class T>
const auto& SortedOrder() {
    static const auto order = [] {
        T probe{};
        const auto layout = LayoutOf(probe);
        constexpr size_t kCount = std::tuple_size_v<decltype(layout)>;
        std::array<std::string_view, kCount> names{};
        std::apply([&](const auto&... field) { names = {field.name...}; }, layout);
        std::array<size_t, kCount> sorted{};
        std::iota(sorted.begin(), sorted.end(), 0);
        std::ranges::sort(sorted, {}, [&](size_t index) { return names[index]; });
        return sorted;
    }();
    return order;
}

inline void WriteNumber(std::string& out, std::int64_t number) {
    std::array<char, 20> digits{};  // the most that an int64 takes, its sign too
    out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

template <class T>
void Write(std::string& out, const T& value);

template <HasLayout T>
void WriteObject(std::string& out, const T& value, bool bodyOnly) {
    const auto layout = ReadOnlyLayoutOf(value);
    out += '{';
    const size_t start = out.size();
    for (const size_t wanted : SortedOrder<T>()) {
        size_t index = 0;
        const auto one = [&](const auto& field) {
            if (index++ != wanted || (bodyOnly && field.place != Place::kBody)) {
                return;
            }
            using Value = std::remove_cvref_t<decltype(field.value)>;
            if constexpr (IsOptional<Value>::value) {
                if (!field.value) {
                    return;
                }
            }
            if (out.size() != start) {
                out += ',';
            }
            wire::WriteText(out, field.name);
            out += ':';
            if constexpr (kWholeNumber<Value>) {
                if (field.asText) {
                    out += '"';
                    WriteNumber(out, field.value);
                    out += '"';
                    return;
                }
            }
            Write(out, field.value);
        };
        std::apply([&](const auto&... field) { (one(field), ...); }, layout);
    }
    out += '}';
}

template <class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (kWholeNumber<T>) {
        WriteNumber(out, value);
    } else if constexpr (kRealNumber<T>) {
        // As the JSON library spells it: the shortest text that reads as the same number.
        out += nlohmann::json(value).dump();
    } else if constexpr (std::is_same_v<T, std::string>) {
        wire::WriteText(out, value);
    } else if constexpr (std::is_same_v<T, JsonText>) {
        out += value.text;
    } else if constexpr (IsOptional<T>::value) {
        Write(out, *value);
    } else if constexpr (IsEncoded<T>::value) {
        if (value.text.empty()) {
            Write(out, value.value);
        } else {
            out += value.text;
        }
    } else if constexpr (IsList<T>::value) {
        out += '[';
        for (const auto& entry : value) {
            if (&entry != &value.front()) {
                out += ',';
            }
            Write(out, entry);
        }
        out += ']';
    } else {
        WriteObject(out, value, /*bodyOnly=*/false);
    }
}

}  // namespace codec

// An answer, or a part of one, as its text.
template <class T>
std::string Encode(const T& value) {
    std::string out;
    codec::Write(out, value);
    return out;
}

template <Declaration T>
bool HasBody() {
    static const bool any = [] {
        T probe{};
        return std::apply(
            [](const auto&... field) { return ((field.place == Place::kBody) || ...); },
            LayoutOf(probe));
    }();
    return any;
}

// The body's JSON text, "" for a call that has none.
template <Declaration T>
std::string BodyOf(const T& request) {
    std::string out;
    if (HasBody<T>()) {
        codec::WriteObject(out, request, /*bodyOnly=*/true);
    }
    return out;
}

}  // namespace zidu::api
