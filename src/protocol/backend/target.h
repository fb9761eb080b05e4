/*
 * Builds the address of a call from a request's members, and reads the same members back on the
 * server. TargetOf walks the layout twice, first to fill the holes of the path and then to append
 * the query; ReadAddress walks it once, over segments and a query that are already split. Both go
 * by each field's place and pass over members of other places. Segments carry no names in a path,
 * so the two sides agree on them only through the order of the layout.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/backend/bounds.h"
#include "protocol/backend/codec_kinds.h"
#include "protocol/backend/json_writing.h"

// A call's target: its path with the request's segments in place, and its parameters as the
// query; and on the server, those members read back from a target.
namespace zidu::api {

using Query = std::map<std::string, std::string, std::less<>>;

namespace codec {

inline void AppendEscaped(std::string& out, std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    for (const char letter : text) {
        // Unsigned, since a negative char shifted right would index outside kHex. The work goes
        // byte by byte, so a letter beyond ASCII takes several escapes: "é" in UTF-8 becomes
        // %C3%A9.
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
    // A zero, an empty text or an empty list is not sent. ReadParameter leaves the field as it is
    // when the name is missing, so the two agree as long as the request read into starts with that
    // same value.
    if (field.value == Value{}) {
        return;
    }
    // A '?' inside a segment is %3F by now, so with none in the declared path, one found here was
    // written by an earlier parameter.
    out += out.find('?') == std::string::npos ? '?' : '&';
    AppendEscaped(out, field.name);
    out += '=';
    if constexpr (kWholeNumber<Value>) {
        WriteNumber(out, field.value);
    } else if constexpr (IsList<Value>::value) {
        for (const auto& entry : field.value) {
            // Compared by address, since entries may be equal: "a" and "a" must still become a,a.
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
        // The whole text must be the number: "12x" stops at the x and is refused, as are an empty
        // text and a number too large for the type.
        if (error != std::errc{} || end != text.data() + text.size()) {
            RefuseNumber(field);
        }
    } else if constexpr (IsList<Value>::value) {
        // Empty entries, as of "a,,b", are passed over.
        field.value.clear();
        std::string_view rest = text;
        while (!rest.empty()) {
            // Without a comma the rest is the last entry. "a,,b" gives "a", then an empty entry at
            // comma 0, then "b" with comma equal to the size, where the min below keeps the cut
            // inside the text.
            const size_t comma = std::min(rest.find(','), rest.size());
            if (comma > 0) {
                field.value.emplace_back(rest.substr(0, comma));
            }
            // One entry over the bound is kept, so the list still shows that it is too long, while
            // a very long query costs no more than that.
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

// The path of the call with the request's segments in place, and its parameters as the query.
template <Call T>
std::string TargetOf(const T& request) {
    std::string target;
    std::string_view path = T::kCall.path;
    // A segment is a text.
    const auto segment = [&](const auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.value)>, std::string>) {
            if (field.place == Place::kSegment) {
                // Each segment takes the next "{}" and cuts the path behind it, so the declared
                // path needs one hole for each segment member, in layout order. "/a/{}/b" with "x
                // y" becomes "/a/x%20y", and "/b" is left for the append after the walk.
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

// On the server: the request's segments from the path, its parameters from the query. Throws
// Refusal.
template <Call T>
void ReadAddress(T& request, const std::vector<std::string>& segments, const Query& query) {
    size_t nextSegment = 0;
    const auto one = [&](auto field) {
        if (field.place == Place::kSegment) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.value)>, std::string>) {
                // The text is taken as it stands, with no unescaping here. Too few segments make
                // at() throw std::out_of_range, not a Refusal.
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

}  // namespace zidu::api
