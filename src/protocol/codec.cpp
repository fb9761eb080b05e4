#include "protocol/codec.h"

#include <nlohmann/json.hpp>

#include "protocol/schema.h"

namespace zidu::wire {
namespace {

using nlohmann::json;

// The deepest that the protocol goes is a property of a player of a joined room, at 6.
constexpr int kMaxDepth = 8;

template <class T>
concept HasLayout = requires(T& value) { LayoutOf(value); };

void Require(bool holds, const char* reason) {
    if (!holds) {
        throw Violation(reason);
    }
}

void RequireShallow(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '\\') {
            ++i;
        } else if (letter == '"') {
            inString = !inString;
        } else if (!inString) {
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
            Require(depth <= kMaxDepth, "nested too deeply");
        }
    }
}

const json::array_t& ListIn(const json& from) {
    Require(from.is_array(), "expected a list");
    return from.get_ref<const json::array_t&>();
}

const json& MemberOf(const json& object, std::string_view name) {
    Require(object.is_object(), "expected an object");
    const auto member = object.find(name);
    if (member == object.end()) {
        throw Violation("missing " + std::string(name));
    }
    return *member;
}

// A class, so that the overloads can call each other in any order.
struct Codec {
    static void Read(const json& from, bool& to) {
        Require(from.is_boolean(), "expected true or false");
        to = from.get<bool>();
    }
    static void Read(const json& from, std::int32_t& to) {
        Require(from.is_number_integer(), "expected an integer");
        Require(from.is_number_unsigned() ? std::in_range<std::int32_t>(from.get<std::uint64_t>())
                                          : std::in_range<std::int32_t>(from.get<std::int64_t>()),
                "integer out of range");
        to = from.get<std::int32_t>();
    }
    static void Read(const json& from, double& to) {
        Require(from.is_number(), "expected a number");
        to = from.get<double>();
    }
    static void Read(const json& from, std::string& to) {
        Require(from.is_string(), "expected a text");
        to = from.get_ref<const std::string&>();
    }
    static void Read(const json& from, PropertyTable& to) {
        Require(ListIn(from).size() <= kMaxTableEntries, "table too long");
        for (const json& pair : from) {
            Require(ListIn(pair).size() == 2, "expected a key and a value");
            to.Set(As<std::string>(pair[0]), pair[1].is_string()
                                                 ? PropertyValue(As<std::string>(pair[1]))
                                                 : PropertyValue(As<std::int32_t>(pair[1])));
        }
    }
    template <class T>
    static void Read(const json& from, std::vector<T>& to) {
        for (const json& element : ListIn(from)) {
            Read(element, to.emplace_back());
        }
    }
    template <HasLayout T>
    static void Read(const json& from, T& to) {
        std::apply([&](auto... field) { (Read(MemberOf(from, field.name), field.value), ...); },
                   LayoutOf(to).fields);
    }
    template <class... Messages>
    static void Read(const json& from, std::variant<Messages...>& to) {
        const auto op = As<std::string>(MemberOf(from, "op"));
        Require(((LayoutOf(to.template emplace<Messages>()).op == op) || ...), "unknown op");
        std::visit([&](auto& message) { Read(from, message); }, to);
    }
    template <class T>
    static T As(const json& from) {
        T value{};
        Read(from, value);
        return value;
    }

    template <class T>
    static json Write(const T& value) {
        return value;
    }
    static json Write(const PropertyTable& table) {
        json pairs = json::array();
        for (const auto& [key, value] : table) {
            pairs.push_back(
                json::array({key, std::visit([](const auto& held) { return json(held); }, value)}));
        }
        return pairs;
    }
    template <class T>
    static json Write(const std::vector<T>& values) {
        json list = json::array();
        for (const T& value : values) {
            list.push_back(Write(value));
        }
        return list;
    }
    template <HasLayout T>
    static json Write(const T& value) {
        const auto layout = ReadOnlyLayoutOf(value);
        json object = json::object();
        if (!layout.op.empty()) {
            object["op"] = layout.op;
        }
        std::apply([&](auto... field) { ((object[field.name] = Write(field.value)), ...); },
                   layout.fields);
        return object;
    }
    template <class T>
    static auto ReadOnlyLayoutOf(const T& value) {
        return LayoutOf(const_cast<T&>(value));
    }
};

template <class Message>
std::string EncodeAny(const Message& message) {
    return std::visit([](const auto& held) { return Codec::Write(held); }, message)
        .dump(-1, ' ', false, json::error_handler_t::replace);
}

template <class Message>
std::vector<Message> DecodeAll(std::string_view text) {
    RequireShallow(text);
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    Require(!document.is_discarded(), "not JSON");
    return Codec::As<std::vector<Message>>(document);
}

}  // namespace

std::string_view NameOf(const Request& request) {
    return std::visit([](const auto& held) { return Codec::ReadOnlyLayoutOf(held).op; }, request);
}

std::string Encode(const Request& request) { return EncodeAny(request); }

std::string Encode(const Report& report) { return EncodeAny(report); }

std::vector<Request> DecodeRequests(std::string_view message) {
    return DecodeAll<Request>(message);
}

std::vector<Report> DecodeReports(std::string_view message) { return DecodeAll<Report>(message); }

}  // namespace zidu::wire
