#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zidu {

// A signed-in player's session. The token alone restores it: "<user id>.<expiry>.<signature>".
struct BackendSession {
    std::string token;
    std::string userId;
    std::int64_t expiresAt = 0;  // Unix seconds
    bool created = false;        // the sign-in made the account

    // None for a text that is not a token's shape. Only the server can tell a forged one.
    static std::optional<BackendSession> Restore(std::string_view token);
    // Whether it still lasts `marginSeconds` after `nowSeconds`.
    bool LastsUntil(std::int64_t nowSeconds, std::int64_t marginSeconds = 0) const {
        return expiresAt > nowSeconds + marginSeconds;
    }
};

}  // namespace zidu
