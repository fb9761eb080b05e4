#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>

// The readers of the most frequent bodies, which take them without building a document through the
// full parser: its set-up alone costs more than reading such a body. Each reads only what the
// parser would read the same, and leaves every other text to it.
namespace zidu::api {

// A member's value in a flat object: a string's text with its escapes decoded, or true or false.
struct FlatValue {
    std::string_view text;
    bool isText = false;
    bool truth = false;
};

// Each member of a flat object whose members are strings of ASCII or true or false, the form of
// most bodies and payloads, to `member(name, value)` in the order given, a name given twice each
// time; false for any other text, or as soon as `member` refuses one. `inPlace`
// says that the name and the value's text are pieces of `text` itself, with no escape decoded;
// otherwise they last only until the next member.
using FlatMember = std::function<bool(std::string_view name, const FlatValue& value, bool inPlace)>;
bool ReadFlatMembers(std::string_view text, const FlatMember& member);

// A flat object whose members are strings of ASCII or true or false, the form of most bodies and
// payloads, as the full parser would read it, into `object`; false for any other text, which the
// parser then reads, and `object` is then to be written over.
bool ReadFlatObject(std::string_view text, nlohmann::json& object);

// The members of a body that is a flat JSON object of whole numbers, `{"score":12,"subscore":-3}`,
// the form that the most frequent calls send, read without building a document: the value of each
// of `names` into the same place of `values`, or none when it is missing. False for any other body,
// valid or not, which the document then reads: a name with an escape or beyond ASCII, a member
// that is not a whole number, a number of more than 18 digits, a name given twice.
bool ReadWholeNumbers(std::string_view body, std::span<const std::string_view> names,
                      std::span<std::optional<std::int64_t>> values);

}  // namespace zidu::api
