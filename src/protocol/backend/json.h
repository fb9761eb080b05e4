#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <vector>

#include "protocol/backend/contract.h"
#include "protocol/json_text.h"

// The one codec of the backend's calls, from their declarations in contract.h. An object's
// members are written in the byte order of their names, as a JSON document writes them, so that
// an answer reads the same whichever end or codec wrote it.
namespace zidu::api {

using Query = std::map<std::string, std::string, std::less<>>;

namespace codec {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsEncoded : std::false_type {};
template <class T>
struct IsEncoded<Encoded<T>> : std::true_type {};

template <class T>
constexpr bool kWholeNumber = std::is_same_v<T, std::int64_t> || std::is_same_v<T, int>;

template <class T>
constexpr bool kRealNumber = std::is_same_v<T, double>;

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

template <class T>
auto ReadOnlyLayoutOf(const T& value) {
    return LayoutOf(const_cast<T&>(value));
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

[[noreturn]] inline void Refuse(const std::string& message) {
    throw Refusal(Code::kInvalidArgument, message);
}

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

inline void AppendEscaped(std::string& out, std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool unreserved = (letter >= 'a' && letter <= 'z') ||
                                (letter >= 'A' && letter <= 'Z') ||
                                (letter >= '0' && letter <= '9') || letter == '-' ||
                                letter == '.' || letter == '_' || letter == '~';
        if (unreserved) {
            out += letter;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
}

// What a segment or a parameter may be.
template <class Value>
constexpr bool kInTarget = kWholeNumber<Value> || std::is_same_v<Value, std::string> ||
                           std::is_same_v<Value, std::vector<std::string>>;

template <class Value>
void AppendParameter(std::string& out, const Field<Value>& field) {
    static_assert(kInTarget<Value>);
    if (field.value == Value{}) {
        return;
    }
    out += out.find('?') == std::string::npos ? '?' : '&';
    AppendEscaped(out, field.name);
    out += '=';
    if constexpr (kWholeNumber<Value>) {
        WriteNumber(out, field.value);
    } else if constexpr (IsList<Value>::value) {
        for (const auto& entry : field.value) {
            if (&entry != &field.value.front()) {
                out += ',';
            }
            AppendEscaped(out, entry);
        }
    } else {
        AppendEscaped(out, field.value);
    }
}

template <class Value>
void ReadParameter(const Query& query, const Field<Value>& field) {
    static_assert(kInTarget<Value>);
    const auto found = query.find(field.name);
    if (found == query.end()) {
        return;
    }
    const std::string& text = found->second;
    if constexpr (kWholeNumber<Value>) {
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), field.value);
        if (error != std::errc{} || end != text.data() + text.size()) {
            RefuseNumber(field);
        }
    } else if constexpr (IsList<Value>::value) {
        // Empty entries, as of "a,,b", are passed over.
        field.value.clear();
        std::string_view rest = text;
        while (!rest.empty()) {
            const size_t comma = std::min(rest.find(','), rest.size());
            if (comma > 0) {
                field.value.emplace_back(rest.substr(0, comma));
            }
            if (std::ssize(field.value) > field.bound.most) {
                break;  // enough to refuse
            }
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
    } else {
        field.value = text;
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

// Throws the Refusal that the server would give, for the first member outside its bound.
template <HasLayout T>
void Check(const T& request) {
    std::apply([](const auto&... field) { (codec::CheckBound(field), ...); },
               codec::ReadOnlyLayoutOf(request));
}

// The path of the call with the request's segments in place, and its parameters as the query.
template <Call T>
std::string TargetOf(const T& request) {
    std::string target;
    std::string_view path = T::kCall.path;
    // A segment is a text.
    const auto segment = [&](const auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.value)>, std::string>) {
            if (field.place == Place::kSegment) {
                const size_t hole = path.find("{}");
                target += path.substr(0, hole);
                codec::AppendEscaped(target, field.value);
                path.remove_prefix(hole + 2);
            }
        }
    };
    const auto layout = codec::ReadOnlyLayoutOf(request);
    std::apply([&](const auto&... field) { (segment(field), ...); }, layout);
    target += path;
    const auto parameter = [&](const auto& field) {
        if constexpr (codec::kInTarget<std::remove_cvref_t<decltype(field.value)>>) {
            if (field.place == Place::kParameter) {
                codec::AppendParameter(target, field);
            }
        }
    };
    std::apply([&](const auto&... field) { (parameter(field), ...); }, layout);
    return target;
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

// On the server: the request's segments from the path, its parameters from the query. Throws
// Refusal.
template <Call T>
void ReadAddress(T& request, const std::vector<std::string>& segments, const Query& query) {
    size_t nextSegment = 0;
    const auto one = [&](auto field) {
        if (field.place == Place::kSegment) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.value)>, std::string>) {
                field.value = segments.at(nextSegment++);
            }
        } else if constexpr (codec::kInTarget<std::remove_cvref_t<decltype(field.value)>>) {
            if (field.place == Place::kParameter) {
                codec::ReadParameter(query, field);
            }
        }
    };
    std::apply([&](auto... field) { (one(field), ...); }, LayoutOf(request));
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
