#include "server/net/http_answers.h"

#include <array>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>
#include <charconv>

namespace zidu::server {

namespace http = boost::beast::http;

std::optional<http::status> RefusalOf(boost::beast::error_code error) {
    if (error.category() != http::make_error_code(http::error::bad_method).category()) {
        return std::nullopt;
    }
    switch (static_cast<http::error>(error.value())) {
        case http::error::end_of_stream:
        case http::error::partial_message: return std::nullopt;
        // The buffer holds the head, and no more than its limit.
        case http::error::header_limit:
        case http::error::buffer_overflow: return http::status::request_header_fields_too_large;
        case http::error::body_limit: return http::status::payload_too_large;
        default: return http::status::bad_request;
    }
}

namespace {

void AppendNumber(std::string& out, size_t number) {
    std::array<char, 20> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    out.append(digits.data(), static_cast<size_t>(end - digits.data()));
}

}  // namespace

// Written by appending: every answer has one, and a formatting library's parse of the pattern
// costs more than the head's bytes. The text grows once, to hold the whole head.
void WriteAnswerHead(std::string& out, int status, size_t bodyBytes, bool keepAlive) {
    constexpr std::string_view kVersion = "HTTP/1.1 ";
    constexpr std::string_view kFields =
        "\r\nContent-Type: application/json\r\nCache-Control: no-store\r\nContent-Length: ";
    constexpr std::string_view kKept = "\r\n\r\n";
    constexpr std::string_view kClosing = "\r\nConnection: close\r\n\r\n";
    constexpr size_t kMostDigits = 2 * 20 + 1;  // the status's, a space and the length's
    const std::string_view reason = http::obsolete_reason(static_cast<http::status>(status));
    out.reserve(out.size() + kVersion.size() + reason.size() + kFields.size() + kClosing.size() +
                kMostDigits);
    out.append(kVersion);
    AppendNumber(out, static_cast<size_t>(status));
    out += ' ';
    out.append(reason);
    out.append(kFields);
    AppendNumber(out, bodyBytes);
    out.append(keepAlive ? kKept : kClosing);
}

}  // namespace zidu::server
