#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "protocol/backend/api.h"

// How a backend call is declared once for both ends: its method and path, and the JSON spelling
// of its request and its answer, member by member with the bounds that both ends check. The
// game's `Ask` and the server's route table are made from these declarations; json.h reads and
// writes them.
//
// A request is a struct that names its call and its answer,
//
//     struct ListThings {
//         static constexpr Declared kCall{Method::kGet, "/v1/thing/{}"};
//         using Answer = Things;
//         std::string owner;
//         std::int64_t limit = 10;  // what the server takes when the game leaves it out
//     };
//     inline auto LayoutOf(ListThings& m) {
//         return Layout(Segment("owner", m.owner), Parameter("limit", m.limit, {1, 100}));
//     }
//
// and an answer a struct with a layout of members alone.
namespace zidu::api {

enum class Method { kGet, kPost, kPut, kDelete };

constexpr std::string_view NameOf(Method method) {
    switch (method) {
        case Method::kGet: return "GET";
        case Method::kPost: return "POST";
        case Method::kPut: return "PUT";
        case Method::kDelete: return "DELETE";
    }
    return "";
}

struct Declared {
    Method method;
    // The whole path, from kPrefix on; each "{}" is one segment of the request, in the order of
    // its layout.
    std::string_view path;
    // Without a session, a call carries the server key.
    bool signedIn = true;
};

// A request of the signed-in player's socket, by the kind of its message; its members are the
// message's body, and its answer comes back under the same kind.
struct OverSocket {
    std::string_view kind;
};

// What a member may hold: a whole number from `least` to `most`, a text of that many bytes, a
// list of that many entries.
struct Bound {
    std::int64_t least = std::numeric_limits<std::int64_t>::min();
    std::int64_t most = std::numeric_limits<std::int64_t>::max();
};

constexpr Bound UpTo(std::int64_t most) { return {0, most}; }

// Where a member of a request travels. An answer's members are all in its body.
enum class Place { kBody, kSegment, kParameter };

template <class Value>
struct Field {
    std::string_view name;
    Value& value;
    Bound bound{};
    Place place = Place::kBody;
    // A body member that may be left out; a parameter always may. Left out, it keeps the value
    // that the struct starts with.
    bool required = true;
    // Of a list: what each entry may hold.
    Bound each{};
    // A whole number spelled as its decimal text, as the boards give scores and ranks.
    bool asText = false;
};

// `each` bounds the entries of a list.
template <class Value>
Field<Value> Member(std::string_view name, Value& value, Bound bound = {}, Bound each = {}) {
    return {.name = name, .value = value, .bound = bound, .each = each};
}
template <class Value>
Field<Value> OptionalMember(std::string_view name, Value& value, Bound bound = {}) {
    return {.name = name, .value = value, .bound = bound, .required = false};
}
template <class Value>
Field<Value> DecimalMember(std::string_view name, Value& value, bool required = true) {
    return {.name = name, .value = value, .required = required, .asText = true};
}
template <class Value>
Field<Value> Segment(std::string_view name, Value& value) {
    return {.name = name, .value = value, .place = Place::kSegment};
}
// Left at the value that its struct starts with, it is not sent, and the server takes that value.
template <class Value>
Field<Value> Parameter(std::string_view name, Value& value, Bound bound = {}, Bound each = {}) {
    return {.name = name,
            .value = value,
            .bound = bound,
            .place = Place::kParameter,
            .required = false,
            .each = each};
}

template <class... Values>
std::tuple<Field<Values>...> Layout(Field<Values>... fields) {
    return {fields...};
}

// A part of an answer that the server may keep encoded from one call to the next, as `text`;
// read by the game, it is `value`.
template <class Value>
struct Encoded {
    Value value;
    std::string text;
};

// A member that may hold any JSON, as its text: what the server keeps as it came and gives back
// as it was. Its bound is on the text's bytes.
struct JsonText {
    std::string text = "null";

    bool operator==(const JsonText&) const = default;
};

// A request that its bounds refuse, and on the server any refusal: the message may be shown to
// the player, and goes out with the code's status.
struct Refusal : std::runtime_error {
    Refusal(Code code, const std::string& message) : std::runtime_error(message), code(code) {}
    Code code;
};

// An answer that is not what its call declares.
struct Malformed : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class T>
concept HasLayout = requires(T& value) { LayoutOf(value); };

template <class T>
concept Call = HasLayout<T> && requires {
    { T::kCall } -> std::convertible_to<Declared>;
    typename T::Answer;
};

template <class T>
concept SocketCall = HasLayout<T> && requires {
    { T::kCall } -> std::convertible_to<OverSocket>;
    typename T::Answer;
};

// Either kind: what has a body and an answer.
template <class T>
concept Declaration = Call<T> || SocketCall<T>;

}  // namespace zidu::api
