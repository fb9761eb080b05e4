#pragma once

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "protocol/backend/codec_kinds.h"

// The backend's members read from a JSON document: an answer on the game's side, a request's body
// on the server's.
namespace zidu::api {

namespace codec {

// What an answer or a request's body holds, into `to`; `name` is for the message.
template <class T>
void Read(const nlohmann::json& from, T& to, std::string_view name, bool asText = false);

template <HasLayout T>
void ReadObject(const nlohmann::json& from, T& to, bool bodyOnly) {
    if (!from.is_object()) {
        throw Malformed("expected an object");
    }
    const auto one = [&](auto field) {
        if (bodyOnly && field.place != Place::kBody) {
            return;
        }
        const auto found = from.find(field.name);
        if (found == from.end() || found->is_null()) {
            if (field.required) {
                throw Malformed(fmt::format("\"{}\" is missing", field.name));
            }
            return;
        }
        Read(*found, field.value, field.name, field.asText);
    };
    std::apply([&](auto... field) { (one(field), ...); }, LayoutOf(to));
}

template <class T>
void Read(const nlohmann::json& from, T& to, std::string_view name, bool asText) {
    const auto require = [&](bool holds, std::string_view kind) {
        if (!holds) {
            throw Malformed(fmt::format("\"{}\" must be {}", name, kind));
        }
    };
    if constexpr (std::is_same_v<T, bool>) {
        require(from.is_boolean(), "true or false");
        to = from.get<bool>();
    } else if constexpr (kWholeNumber<T>) {
        if (asText && from.is_string()) {
            const auto& text = from.get_ref<const std::string&>();
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), to);
            require(error == std::errc{} && end == text.data() + text.size() && !text.empty(),
                    "a whole number");
            return;
        }
        require(from.is_number_integer(), "a whole number");
        require(from.is_number_unsigned() ? std::in_range<T>(from.get<std::uint64_t>())
                                          : std::in_range<T>(from.get<std::int64_t>()),
                "a whole number in range");
        to = static_cast<T>(from.get<std::int64_t>());
    } else if constexpr (kRealNumber<T>) {
        require(from.is_number() && std::isfinite(from.get<double>()), "a number");
        to = from.get<double>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        require(from.is_string(), "a string");
        to = from.get<std::string>();
    } else if constexpr (std::is_same_v<T, JsonText>) {
        to.text = from.dump();
    } else if constexpr (IsOptional<T>::value) {
        Read(from, to.emplace(), name, asText);
    } else if constexpr (IsEncoded<T>::value) {
        Read(from, to.value, name);
    } else if constexpr (IsList<T>::value) {
        require(from.is_array(), "a list");
        to.clear();
        to.reserve(from.size());
        for (const nlohmann::json& entry : from) {
            Read(entry, to.emplace_back(), name);
        }
    } else {
        ReadObject(from, to, /*bodyOnly=*/false);
    }
}

}  // namespace codec

// An answer from its document; throws Malformed.
template <HasLayout T>
T Decode(const nlohmann::json& from) {
    T value{};
    codec::Read(from, value, "answer");
    return value;
}

// An answer, or a part of one, from its text; throws Malformed.
template <class T>
T DecodeText(std::string_view text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        throw Malformed("not JSON");
    }
    T value{};
    codec::Read(document, value, "answer");
    return value;
}

// On the server: the members of the body's document. Throws Refusal; the bounds are Check's.
template <Declaration T>
void ReadBody(T& request, const nlohmann::json& body) {
    if (!body.is_object()) {
        codec::Refuse("The body must be a JSON object");
    }
    try {
        codec::ReadObject(body, request, /*bodyOnly=*/true);
    } catch (const Malformed& malformed) {
        codec::Refuse(malformed.what());
    }
}

}  // namespace zidu::api
