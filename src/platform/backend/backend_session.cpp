/*
 * Splits a token at its first two dots and checks the parts' form: "ab-1.123.xyz" gives user
 * "ab-1" and expiry 123.
 */
#include "platform/backend/backend_session.h"

#include <algorithm>
#include <charconv>

namespace zidu {

std::optional<BackendSession> BackendSession::Restore(std::string_view token) {
    const size_t first = token.find('.');
    const size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    // An empty user or an empty signature is refused here; an empty expiry fails in from_chars
    // below.
    if (second == std::string_view::npos || first == 0 || second + 1 >= token.size()) {
        return std::nullopt;
    }
    const std::string_view user = token.substr(0, first);
    const std::string_view expiry = token.substr(first + 1, second - first - 1);
    const auto isHex = [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == '-';
    };
    std::int64_t expiresAt = 0;
    // from_chars stops at the first character that is no digit, so "12x" is caught by comparing
    // end, and a number too large for 64 bits by error.
    const auto [end, error] = std::from_chars(expiry.begin(), expiry.end(), expiresAt);
    if (!std::ranges::all_of(user, isHex) || error != std::errc{} || end != expiry.end() ||
        expiresAt <= 0) {
        return std::nullopt;
    }
    return BackendSession{
        .token = std::string(token), .userId = std::string(user), .expiresAt = expiresAt};
}

}  // namespace zidu
