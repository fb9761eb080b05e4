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
    out.append(digits.begin(), end);
}

}  // namespace

// Written by appending: every answer has one, and a formatting library's parse of the pattern
// costs more than the head's bytes.
void WriteAnswerHead(std::string& out, int status, size_t bodyBytes, bool keepAlive) {
    out += "HTTP/1.1 ";
    AppendNumber(out, static_cast<size_t>(status));
    out += ' ';
    out += std::string_view(http::obsolete_reason(static_cast<http::status>(status)));
    out += "\r\nContent-Type: application/json\r\nCache-Control: no-store\r\nContent-Length: ";
    AppendNumber(out, bodyBytes);
    out += keepAlive ? "\r\n\r\n" : "\r\nConnection: close\r\n\r\n";
}

}  // namespace zidu::server
