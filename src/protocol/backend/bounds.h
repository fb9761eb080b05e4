#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "protocol/backend/codec_kinds.h"

// The bounds that both ends check on a request, refused in the words of the server's messages.
namespace zidu::api {

namespace codec {

// The refusal of a whole number outside its bound, or of a parameter that does not read as one.
template <class Value>
[[noreturn]] void RefuseNumber(const Field<Value>& field) {
    Refuse(field.place == Place::kParameter
               ? fmt::format("\"{}\" must be a whole number from {} to {}", field.name,
                             field.bound.least, field.bound.most)
               : fmt::format("\"{}\" must be from {} to {}", field.name, field.bound.least,
                             field.bound.most));
}

// The refusal of a member outside its bound, in the words of the server's messages.
template <class Value>
void CheckBound(const Field<Value>& field) {
    if constexpr (IsOptional<Value>::value) {
        if (field.value) {
            Field<typename Value::value_type> held = {field.name,  *field.value,   field.bound,
                                                      field.place, field.required, field.each};
            CheckBound(held);
        }
        return;
    }
    const Bound bound = field.bound;
    const auto outside = [](const Bound& bound, std::int64_t amount) {
        return amount < bound.least || amount > bound.most;
    };
    if constexpr (kWholeNumber<Value>) {
        if (outside(bound, field.value)) {
            RefuseNumber(field);
        }
    } else if constexpr (std::is_same_v<Value, std::string> || std::is_same_v<Value, JsonText>) {
        std::string_view text;
        if constexpr (std::is_same_v<Value, JsonText>) {
            text = field.value.text;
        } else {
            text = field.value;
        }
        if (outside(bound, std::ssize(text))) {
            Refuse(bound.least > 0
                       ? fmt::format("\"{}\" must be of {} to {} bytes", field.name, bound.least,
                                     bound.most)
                       : fmt::format("\"{}\" is longer than {} bytes", field.name, bound.most));
        }
    } else if constexpr (IsList<Value>::value) {
        using Entry = typename Value::value_type;
        const bool entryOutside = std::ranges::any_of(field.value, [&](const Entry& entry) {
            if constexpr (std::is_same_v<Entry, std::string>) {
                return outside(field.each, std::ssize(entry));
            }
            return false;
        });
        if (outside(bound, std::ssize(field.value)) || entryOutside) {
            Refuse(fmt::format("\"{}\" must list {} to {} entries", field.name,
                               std::max<std::int64_t>(bound.least, 0), bound.most));
        }
        if constexpr (HasLayout<Entry>) {
            for (const Entry& entry : field.value) {
                std::apply([](const auto&... member) { (CheckBound(member), ...); },
                           ReadOnlyLayoutOf(entry));
            }
        }
    }
}

}  // namespace codec

// Throws the Refusal that the server would give, for the first member outside its bound.
template <HasLayout T>
void Check(const T& request) {
    std::apply([](const auto&... field) { (codec::CheckBound(field), ...); },
               codec::ReadOnlyLayoutOf(request));
}

}  // namespace zidu::api
