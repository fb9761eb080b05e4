#include "server/backend/call.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace zidu::server {

namespace {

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
            decoded += static_cast<char>(HexDigit(text[at + 1]) * 16 + HexDigit(text[at + 2]));
            at += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

}  // namespace

Target SplitTarget(std::string_view target) {
    const size_t mark = target.find('?');
    if (mark == std::string_view::npos) {
        return {target, {}};
    }
    return {target.substr(0, mark), target.substr(mark + 1)};
}

std::map<std::string, std::string, std::less<>> ParseQuery(std::string_view query) {
    std::map<std::string, std::string, std::less<>> values;
    while (!query.empty()) {
        const size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const size_t equals = std::min(pair.find('='), pair.size());
        if (equals > 0) {
            values.emplace(Decode(pair.substr(0, equals)),
                           Decode(pair.substr(std::min(equals + 1, pair.size()))));
        }
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return values;
}

std::string_view BearerToken(std::string_view authorization) {
    return authorization.starts_with(api::kBearer) ? authorization.substr(api::kBearer.size())
                                                   : std::string_view{};
}

std::string AnswerText(const Json& answer) {
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

HttpResponse ErrorResponse(api::Code code, std::string_view message) {
    return {api::StatusOf(code), Json{{"error", message}, {"code", static_cast<int>(code)}}.dump()};
}

Finish Call::Later() {
    if (!finish) {
        throw std::logic_error("This call is answered on the network thread");
    }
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
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= -api::kMaxWholeNumber && number <= api::kMaxWholeNumber
                   ? std::optional(number)
                   : std::nullopt;
    }
    return std::nullopt;
}

namespace {

// Reads a JSON text from its start, a byte at a time, for the readers of flat objects that take the
// most frequent bodies without building a document through the full parser.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    char Next() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }
    bool Take(char c) {
        SkipSpace();
        if (Next() != c) {
            return false;
        }
        ++at_;
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return at_ == text_.size();
    }

    // A string's text after its opening quote, up to the closing one, which it passes: none unless
    // all of it is printable ASCII without an escape.
    std::optional<std::string_view> PlainString() {
        const size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte < 0x20 || byte >= 0x7f || byte == '\\') {
                return std::nullopt;
            }
            ++at_;
        }
        if (at_ == text_.size()) {
            return std::nullopt;
        }
        return text_.substr(start, at_++ - start);
    }

    // The same, with the escapes of one character decoded; none at a \u escape, which the full
    // parser checks for surrogates, or beyond ASCII, whose UTF-8 it checks.
    std::optional<std::string> String() {
        std::string decoded;
        for (;;) {
            // The plain run up to the next quote or escape goes in at once.
            const size_t start = at_;
            while (at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\\') {
                const auto byte = static_cast<unsigned char>(text_[at_]);
                if (byte < 0x20 || byte >= 0x7f) {
                    return std::nullopt;
                }
                ++at_;
            }
            decoded.append(text_, start, at_ - start);
            if (at_ == text_.size() || text_[at_] == '"') {
                break;
            }
            if (++at_ == text_.size()) {
                return std::nullopt;
            }
            constexpr std::string_view kEscaped = "\"\\/bfnrt";
            constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
            const size_t escape = kEscaped.find(text_[at_]);
            if (escape == std::string_view::npos) {
                return std::nullopt;
            }
            decoded += kMeant[escape];
            ++at_;
        }
        if (at_ == text_.size()) {
            return std::nullopt;
        }
        ++at_;
        return decoded;
    }

    // At most 18 digits always fit; JSON allows no leading zero, nor a plus.
    std::optional<std::int64_t> WholeNumber() {
        SkipSpace();
        const bool negative = Next() == '-';
        at_ += negative ? 1 : 0;
        const size_t first = at_;
        std::int64_t value = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - first < 18) {
            value = value * 10 + (text_[at_++] - '0');
        }
        const size_t digits = at_ - first;
        const char after = Next();
        if (digits == 0 || (digits > 1 && text_[first] == '0') || (after >= '0' && after <= '9') ||
            after == '.' || after == 'e' || after == 'E') {
            return std::nullopt;
        }
        return negative ? -value : value;
    }

    // A literal word, "true"; what follows it is the caller's to check.
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    // Calls `member(scanner)` after each member's name and colon until the closing brace of an
    // object, which the scanner must be at the start of; false when any of it is not JSON of that
    // form or `member` refuses.
    template <class Name, class Member>
    bool Members(Name name, Member member) {
        if (!Take('{')) {
            return false;
        }
        if (Take('}')) {
            return true;
        }
        do {
            if (!Take('"') || !name(*this) || !Take(':') || !member(*this)) {
                return false;
            }
        } while (Take(','));
        return Take('}');
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

// A flat object whose members are strings of ASCII or true or false, the form of most bodies and
// payloads, as the full parser would read it; none for any other text, which it then reads.
std::optional<Json> ReadFlatObject(std::string_view text) {
    Json object = Json::object();
    std::string name;
    Scanner scanner(text);
    const bool read = scanner.Members(
        [&](Scanner& scanner) {
            auto read = scanner.String();
            // A name given twice is left to the parser, which keeps the last.
            if (!read || object.contains(*read)) {
                return false;
            }
            name = std::move(*read);
            return true;
        },
        [&](Scanner& scanner) {
            scanner.SkipSpace();
            if (scanner.Next() == '"') {
                scanner.Take('"');
                auto value = scanner.String();
                if (value) {
                    object.emplace(std::move(name), std::move(*value));
                }
                return value.has_value();
            }
            for (const bool value : {true, false}) {
                if (scanner.Word(value ? "true" : "false")) {
                    object.emplace(std::move(name), value);
                    return true;
                }
            }
            return false;
        });
    if (!read || !scanner.AtEnd()) {
        return std::nullopt;
    }
    return object;
}

}  // namespace

namespace {

bool WholeNumbersFit(const Json& value) {
    if (value.is_structured()) {
        return std::ranges::all_of(value, WholeNumbersFit);
    }
    return !value.is_number_integer() || WholeNumber(value).has_value();
}

}  // namespace

Json ReadJson(std::string_view text) {
    // The parser's set-up alone costs more than reading the usual body this way.
    if (auto flat = ReadFlatObject(text)) {
        return std::move(*flat);
    }
    Json read = Json::parse(text, nullptr, /*allow_exceptions=*/false);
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

bool ReadWholeNumbers(std::string_view body, std::span<const std::string_view> names,
                      std::span<std::optional<std::int64_t>> values) {
    std::ranges::fill(values, std::nullopt);
    Scanner scanner(body);
    std::string_view name;
    return scanner.Members(
               [&](Scanner& scanner) {
                   const auto read = scanner.PlainString();
                   name = read.value_or("");
                   return read.has_value();
               },
               [&](Scanner& scanner) {
                   const auto value = scanner.WholeNumber();
                   if (!value) {
                       return false;
                   }
                   for (size_t index = 0; index < names.size(); ++index) {
                       if (names[index] == name) {
                           if (values[index]) {
                               return false;  // the document would keep the last, and refuse
                                              // nothing
                           }
                           values[index] = value;
                       }
                   }
                   return true;
               }) &&
           scanner.AtEnd();
}

std::string TextField(const Json& object, std::string_view name, size_t maxBytes, bool required) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        if (required) {
            throw ApiError(api::Code::kInvalidArgument, fmt::format("\"{}\" is missing", name));
        }
        return {};
    }
    if (!found->is_string()) {
        throw ApiError(api::Code::kInvalidArgument, fmt::format("\"{}\" must be a string", name));
    }
    std::string text = found->get<std::string>();
    if (text.size() > maxBytes) {
        throw ApiError(api::Code::kInvalidArgument,
                       fmt::format("\"{}\" is longer than {} bytes", name, maxBytes));
    }
    return text;
}

}  // namespace zidu::server
