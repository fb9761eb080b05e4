/*
 * Turns the raw text of an HTTP call into checked values: the target is split and its query
 * decoded, the body becomes a JSON document, and text members are bounded before use. Bad input
 * from the caller leaves the body and member readers as an ApiError, while the target and header
 * helpers refuse nothing and return empty or literal text instead. Several functions return views,
 * so the text or document they were given must outlive the result.
 */
#include "server/backend/call.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "protocol/backend/flat_json.h"
#include "protocol/backend/json.h"
#include "protocol/backend/refusals.h"

namespace zidu::server {

namespace {

// Gives -1 for a character that is not a hex digit, so callers test for >= 0, zero being a valid
// digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && at + 2 < text.size() && HexDigit(text[at + 1]) >= 0 &&
                   HexDigit(text[at + 2]) >= 0) {
            // For "%2F" this is 2 * 16 + 15 = 47, the character '/'.
            decoded += static_cast<char>(HexDigit(text[at + 1]) * 16 + HexDigit(text[at + 2]));
            // Steps over both digits, so decoded output is never decoded again: "%2541" gives
            // "%41".
            at += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

}  // namespace

// Cuts at the first '?', so a later one stays in the query: "/a?b?c" gives "/a" and "b?c".
Target SplitTarget(std::string_view target) {
    const size_t mark = target.find('?');
    if (mark == std::string_view::npos) {
        return {target, {}};
    }
    return {target.substr(0, mark), target.substr(mark + 1)};
}

// Pairs are split before they are decoded, so an escaped "%26" or "%3D" stays inside its name or
// value. Of a repeated name the first value is kept, since emplace does not overwrite.
std::map<std::string, std::string, std::less<>> ParseQuery(std::string_view query) {
    std::map<std::string, std::string, std::less<>> values;
    while (!query.empty()) {
        const size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const size_t equals = std::min(pair.find('='), pair.size());
        // "=x" is dropped for want of a name, while "a" and "a=" both give "a" an empty value.
        if (equals > 0) {
            values.emplace(Decode(pair.substr(0, equals)),
                           Decode(pair.substr(std::min(equals + 1, pair.size()))));
        }
        // The last pair has no '&' after it, so the step is capped at what is left and the loop
        // ends.
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return values;
}

// The prefix must match exactly, case included.
std::string_view BearerToken(std::string_view authorization) {
    return authorization.starts_with(api::kBearer) ? authorization.substr(api::kBearer.size())
                                                   : std::string_view{};
}

HttpResponse ErrorResponse(api::Code code, std::string_view message) {
    return {api::StatusOf(code),
            api::Encode(api::RefusalBody{std::string(message), static_cast<std::int64_t>(code)})};
}

Finish Call::Later() {
    if (!finish) {
        throw std::logic_error("This call is answered on the network thread");
    }
    // Leaves the member empty, so a second Later() on the same call throws rather than handing out
    // two ways to answer it.
    return std::exchange(finish, nullptr);
}

std::optional<std::int64_t> WholeNumber(const Json& value) {
    // An unsigned one is compared before it is read as signed, which would wrap it.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(api::kMaxWholeNumber)
                   ? std::optional(static_cast<std::int64_t>(number))
                   : std::nullopt;
    }
    // The library counts unsigned numbers as integers too, which is why they are handled first. A
    // fraction such as 1.5 falls through to nullopt.
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= -api::kMaxWholeNumber && number <= api::kMaxWholeNumber
                   ? std::optional(number)
                   : std::nullopt;
    }
    return std::nullopt;
}

namespace {

// Walks arrays and objects to any depth; strings, floats and other non-integers pass.
bool WholeNumbersFit(const Json& value) {
    if (value.is_structured()) {
        return std::ranges::all_of(value, WholeNumbersFit);
    }
    return !value.is_number_integer() || WholeNumber(value).has_value();
}

}  // namespace

Json ReadJson(std::string_view text) {
    // The parser's set-up alone costs more than reading the usual body this way.
    Json read;
    if (api::ReadFlatObject(text, read)) {
        return read;
    }
    // With exceptions off, malformed text yields a discarded value. It passes the number check
    // below, and Body() then refuses it as not an object.
    read = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!WholeNumbersFit(read)) {
        throw ApiError(api::Code::kInvalidArgument,
                       fmt::format("A whole number must lie within ±{}", api::kMaxWholeNumber));
    }
    return read;
}

Json Call::Body() const {
    Json body = ReadJson(request.body);
    if (!body.is_object()) {
        throw ApiError(api::Code::kInvalidArgument, "The body must be a JSON object");
    }
    return body;
}

std::string TextMember(std::string_view name, bool given, std::optional<std::string_view> text,
                       size_t maxBytes, bool required) {
    return std::string(CheckedText(name, given, text, maxBytes, required));
}

// A given empty string passes even when required. The limit is inclusive and counts bytes, not
// characters: with a maxBytes of 3, "abc" passes and "abcd" is refused.
std::string_view CheckedText(std::string_view name, bool given,
                             std::optional<std::string_view> text, size_t maxBytes, bool required) {
    if (!given) {
        if (required) {
            throw ApiError(api::Code::kInvalidArgument, fmt::format("\"{}\" is missing", name));
        }
        return {};
    }
    if (!text) {
        throw ApiError(api::Code::kInvalidArgument, fmt::format("\"{}\" must be a string", name));
    }
    if (text->size() > maxBytes) {
        throw ApiError(api::Code::kInvalidArgument,
                       fmt::format("\"{}\" is longer than {} bytes", name, maxBytes));
    }
    return *text;
}

// Copies the text, so the result may outlive the document.
std::string TextField(const Json& object, std::string_view name, size_t maxBytes, bool required) {
    return std::string(CheckedTextField(object, name, maxBytes, required));
}

std::string_view CheckedTextField(const Json& object, std::string_view name, size_t maxBytes,
                                  bool required) {
    const auto found = object.find(name);
    // An explicit null counts as missing, so an optional member may be sent as null.
    const bool given = found != object.end() && !found->is_null();
    return CheckedText(name, given,
                       given && found->is_string()
                           ? std::optional<std::string_view>(found->get_ref<const std::string&>())
                           : std::nullopt,
                       maxBytes, required);
}

}  // namespace zidu::server
