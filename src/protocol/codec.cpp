/*
 * Turns requests and reports into JSON text and back, both ways driven by the LayoutOf of each
 * message. Decoding first scans the raw text for depth and for numbers that need the exact parser,
 * then parses it with one of two libraries into a Boost.JSON document, from which Codec::Read
 * fills the variant that the "op" selects. Encoding appends straight to a string without a
 * document in between. Input that does not fit ends in a Violation, and then no part of the
 * message is returned.
 */
#include "protocol/codec.h"

#include <array>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <charconv>
#include <nlohmann/json.hpp>
#include <numeric>

#include "protocol/json_text.h"
#include "protocol/schema.h"

namespace zidu::wire {
namespace {

namespace json = boost::json;

// The deepest that the protocol goes is a property of a player of a joined room, at 6.
constexpr int kMaxDepth = 8;
// A parse that fits takes no memory from the heap beyond the message's own strings.
constexpr size_t kParseBufferBytes = 16 * 1024;

// Parts the structs that have a layout from plain values and lists, so that Codec's overloads do
// not compete for them.
template <class T>
concept HasLayout = requires(T& value) { LayoutOf(value); };

// The reason is a bare pointer, so that a check that holds builds no string.
void Require(bool holds, const char* reason) {
    if (!holds) {
        throw Violation(reason);
    }
}

// Also says whether a number has a fraction, an exponent or more digits than 64 bits hold.
bool RequireShallow(std::string_view text) {
    // This is no validator: brackets may be mismatched or the depth go below zero, and the parser
    // judges that later. It has to run before the parse, since Converted recurses once for each
    // level.
    int depth = 0;
    bool inString = false;
    bool inexact = false;
    int digits = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        // Skips the escaped character, so that \" does not end the string, while in \\" the second
        // backslash is skipped and the quote does end it.
        if (letter == '\\') {
            ++i;
        } else if (letter == '"') {
            inString = !inString;
        } else if (!inString) {
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
            Require(depth <= kMaxDepth, "nested too deeply");
            // An 'e' counts only right after a digit, as in 1e5; otherwise the ones in true and
            // false would send the message to the slower parser.
            inexact = inexact || letter == '.' || ((letter == 'e' || letter == 'E') && digits > 0);
            digits = letter >= '0' && letter <= '9' ? digits + 1 : 0;
            // Any 18 digits fit in 64 bits, but 19 may not, as the largest signed value is
            // 9223372036854775807. Some numbers that would fit are thus marked too, which costs
            // only time.
            inexact = inexact || digits >= 19;
        }
    }
    return inexact;
}

const json::array& ListIn(const json::value& from) {
    Require(from.is_array(), "expected a list");
    return from.get_array();
}

// The name in the reason is the layout's own, never text from the sender. Members that no layout
// asks for are passed over without an error.
const json::value& MemberOf(const json::value& object, std::string_view name) {
    Require(object.is_object(), "expected an object");
    const json::value* member = object.get_object().if_contains(name);
    if (member == nullptr) {
        throw Violation("missing " + std::string(name));
    }
    return *member;
}

// A class, so that the overloads can call each other in any order.
struct Codec {
    static void Read(const json::value& from, bool& to) {
        Require(from.is_bool(), "expected true or false");
        to = from.get_bool();
    }
    static void Read(const json::value& from, std::int32_t& to) {
        // Both kinds occur for the same number: Boost.JSON parses 5 as signed, while Converted
        // hands it on as unsigned. A 5.0 is a double and is refused, and 3000000000 is an integer
        // but out of range.
        Require(from.is_int64() || from.is_uint64(), "expected an integer");
        Require(from.is_uint64() ? std::in_range<std::int32_t>(from.get_uint64())
                                 : std::in_range<std::int32_t>(from.get_int64()),
                "integer out of range");
        to = static_cast<std::int32_t>(from.is_uint64() ? from.get_uint64() : from.get_int64());
    }
    static void Read(const json::value& from, double& to) {
        // Whole numbers are taken too, since a sender may write a time without a fraction.
        Require(from.is_number(), "expected a number");
        to = from.to_number<double>();
    }
    static void Read(const json::value& from, std::string& to) {
        Require(from.is_string(), "expected a text");
        to = from.get_string();
    }
    static void Read(const json::value& from, PropertyTable& to) {
        // The length is checked before anything is reserved or set, as filling the table is what
        // grows costly.
        Require(ListIn(from).size() <= kMaxTableEntries, "table too long");
        to.Reserve(from.get_array().size());
        for (const json::value& pair : from.get_array()) {
            Require(ListIn(pair).size() == 2, "expected a key and a value");
            const json::array& entry = pair.get_array();
            // A value that is not a text must be a 32-bit integer, so true, null or a nested list
            // is refused by As.
            to.Set(As<std::string>(entry[0]), entry[1].is_string()
                                                  ? PropertyValue(As<std::string>(entry[1]))
                                                  : PropertyValue(As<std::int32_t>(entry[1])));
        }
    }
    template <class T>
    static void Read(const json::value& from, std::vector<T>& to) {
        // Appends without clearing, so the list must come in empty, as it does from As and from a
        // fresh message.
        for (const json::value& element : ListIn(from)) {
            Read(element, to.emplace_back());
        }
    }
    template <HasLayout T>
    static void Read(const json::value& from, T& to) {
        // The fields are copies that refer to the members of `to`, so reading into them fills it.
        // They go in layout order, and a failure leaves `to` half filled.
        std::apply([&](auto... field) { (Read(MemberOf(from, field.name), field.value), ...); },
                   LayoutOf(to).fields);
    }
    template <class... Messages>
    static void Read(const json::value& from, std::variant<Messages...>& to) {
        const auto op = As<std::string>(MemberOf(from, "op"));
        // Tries the alternatives in turn, each replacing the one before, and the || stops at the
        // first whose op matches, which leaves that one in the variant for the visit. For a
        // JoinRandom, a Hello and a Ping are made and dropped first.
        Require(((LayoutOf(to.template emplace<Messages>()).op == op) || ...), "unknown op");
        std::visit([&](auto& message) { Read(from, message); }, to);
    }
    template <class T>
    static T As(const json::value& from) {
        T value{};
        Read(from, value);
        return value;
    }

    static void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
    static void Write(std::string& out, std::int32_t value) {
        // The longest value, -2147483648, has 11 characters, so to_chars cannot run out of room
        // and its error is not looked at.
        std::array<char, 12> digits{};
        out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    }
    // Only a ping and its answer carry one, and its shortest form is the library's to choose.
    static void Write(std::string& out, double value) { out += nlohmann::json(value).dump(); }
    static void Write(std::string& out, const std::string& value) { WriteText(out, value); }
    static void Write(std::string& out, const PropertyValue& value) {
        std::visit([&](const auto& held) { Write(out, held); }, value);
    }
    static void Write(std::string& out, const PropertyTable& table) {
        out += '[';
        for (const auto& [key, value] : table) {
            // The last character tells whether this is the first entry: after the opening bracket
            // it is '[', after an earlier entry it is ']'. A table of a = 1 and b = "x" becomes
            // [["a",1],["b","x"]].
            out += out.back() == '[' ? "[" : ",[";
            WriteText(out, key);
            out += ',';
            Write(out, value);
            out += ']';
        }
        out += ']';
    }
    template <class T>
    static void Write(std::string& out, const std::vector<T>& values) {
        out += '[';
        for (const T& value : values) {
            // No element ends in '[', so this character can only be the list's own opening.
            if (out.back() != '[') {
                out += ',';
            }
            Write(out, value);
        }
        out += ']';
    }
    template <HasLayout T>
    static void Write(std::string& out, const T& value) {
        const auto layout = ReadOnlyLayoutOf(value);
        constexpr size_t kCount = std::tuple_size_v<decltype(layout.fields)>;
        // The op last; an object inside a message has none.
        std::array<std::string_view, kCount + 1> names{};
        std::apply([&](const auto&... field) { names = {field.name..., "op"}; }, layout.fields);
        std::array<size_t, kCount + 1> order{};
        std::iota(order.begin(), order.end(), 0);
        // Members go out sorted by name, the order in which nlohmann::json writes an object too.
        // Indexes are sorted rather than names, to find the field again: names b, a and op give
        // the order 1, 0, 2.
        std::ranges::sort(order, {}, [&](size_t index) { return names[index]; });
        out += '{';
        for (const size_t wanted : order) {
            if (wanted == kCount && layout.op.empty()) {
                continue;
            }
            if (out.back() != '{') {
                out += ',';
            }
            WriteText(out, names[wanted]);
            out += ':';
            if (wanted == kCount) {
                WriteText(out, layout.op);
                continue;
            }
            size_t index = 0;
            // The fields differ in type and cannot be indexed at run time, so the fold passes over
            // all of them and writes the one whose turn it is. This is quadratic in the number of
            // members.
            std::apply(
                [&](const auto&... field) {
                    ((index++ == wanted ? Write(out, field.value) : void()), ...);
                },
                layout.fields);
        }
        out += '}';
    }
    template <class T>
    static auto ReadOnlyLayoutOf(const T& value) {
        // LayoutOf takes a mutable message because Read fills members through the same layout. The
        // cast holds only while callers do no more than read through the result.
        return LayoutOf(const_cast<T&>(value));
    }
};

template <class Message>
std::string EncodeAny(const Message& message) {
    std::string out;
    std::visit([&](const auto& held) { Codec::Write(out, held); }, message);
    return out;
}

// The same document, for a message with numbers that Boost.JSON 1.81 may round otherwise than
// exactly: a ping's time must come back as it went.
json::value Converted(const nlohmann::json& from, json::storage_ptr memory) {
    // Each kind of number keeps its kind, so that the checks in Codec::Read see integers as
    // integers. All parts are built on the one memory, which lets them be moved into their parent
    // instead of copied.
    switch (from.type()) {
        case nlohmann::json::value_t::object: {
            json::object object(memory);
            for (const auto& [key, value] : from.items()) {
                object[key] = Converted(value, memory);
            }
            return object;
        }
        case nlohmann::json::value_t::array: {
            json::array array(memory);
            for (const auto& value : from) {
                array.push_back(Converted(value, memory));
            }
            return array;
        }
        case nlohmann::json::value_t::string:
            return json::string(from.get_ref<const std::string&>(), memory);
        case nlohmann::json::value_t::boolean: return json::value(from.get<bool>(), memory);
        case nlohmann::json::value_t::number_integer:
            return json::value(from.get<std::int64_t>(), memory);
        case nlohmann::json::value_t::number_unsigned:
            return json::value(from.get<std::uint64_t>(), memory);
        case nlohmann::json::value_t::number_float: return json::value(from.get<double>(), memory);
        default: return json::value(nullptr, memory);
    }
}

template <class Message>
std::vector<Message> DecodeAll(std::string_view text) {
    const bool inexact = RequireShallow(text);
    // Left uninitialized, since clearing it for every message would be wasted work. The buffer and
    // the resource come before the document, so that they outlive it; the messages returned hold
    // their own strings and point at neither.
    std::array<unsigned char, kParseBufferBytes> buffer;
    json::monotonic_resource memory(buffer.data(), buffer.size());
    if (inexact) {
        const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        Require(!document.is_discarded(), "not JSON");
        return Codec::As<std::vector<Message>>(Converted(document, &memory));
    }
    // Where the two parsers differ, on a byte order mark, the first parser's answer holds.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    json::error_code error;
    const json::value document = json::parse(text, error, &memory);
    Require(!error, "not JSON");
    // The top must be a list: "[]" gives no messages, and a lone object is refused. One bad
    // element fails the whole text.
    return Codec::As<std::vector<Message>>(document);
}

}  // namespace

std::string_view NameOf(const Request& request) {
    return std::visit([](const auto& held) { return Codec::ReadOnlyLayoutOf(held).op; }, request);
}

std::string Encode(const Request& request) { return EncodeAny(request); }

std::string Encode(const Report& report) { return EncodeAny(report); }

std::string EncodeAlone(const Report& report) {
    std::string out = "[";
    // A room's broadcast, the usual, is a few hundred bytes: room for it at once.
    out.reserve(512);
    // The '[' already in the string does not disturb the comma checks, as the object puts its own
    // '{' behind it first. The result is what a Batch gives for one element, without copying it.
    std::visit([&](const auto& held) { Codec::Write(out, held); }, report);
    out += ']';
    return out;
}

std::vector<Request> DecodeRequests(std::string_view message) {
    // Only the ops of Request's alternatives are tried here, so any other is an unknown op.
    return DecodeAll<Request>(message);
}

std::vector<Report> DecodeReports(std::string_view message) { return DecodeAll<Report>(message); }

}  // namespace zidu::wire
