#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/storage.h"

// Accounts and sessions: a device signs in with its id, the player's only credential.
namespace zidu::api {

// The avatar URL holds a profile record as JSON.
struct User {
    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    bool online = false;
    std::int64_t createTimeMs = 0;
    std::int64_t updateTimeMs = 0;
};
inline auto LayoutOf(User& m) {
    return Layout(Member("id", m.id), Member("username", m.username),
                  Member("display_name", m.displayName), Member("avatar_url", m.avatarUrl),
                  Member("online", m.online), Member("create_time_ms", m.createTimeMs),
                  Member("update_time_ms", m.updateTimeMs));
}

// `expiresAt` in Unix seconds.
struct SignedIn {
    std::string token;
    std::string userId;
    std::int64_t expiresAt = 0;
    bool created = false;  // the account is new
};
inline auto LayoutOf(SignedIn& m) {
    return Layout(Member("token", m.token), Member("user_id", m.userId),
                  Member("expires_at", m.expiresAt), Member("created", m.created));
}

inline constexpr Bound kDeviceIdBytes{kMinDeviceIdBytes, kMaxDeviceIdBytes};

// With the server key rather than a session. Without `create`, a device with no account is
// refused rather than given a new one.
struct AuthenticateDevice {
    static constexpr Declared kCall{Method::kPost, "/v1/account/authenticate/device", false};
    using Answer = SignedIn;
    std::string id;
    bool create = true;
    std::string username;  // a new account's; "" for its user id
};
inline auto LayoutOf(AuthenticateDevice& m) {
    return Layout(Member("id", m.id, kDeviceIdBytes), OptionalMember("create", m.create),
                  OptionalMember("username", m.username, UpTo(kMaxUserNameBytes)));
}

// A device as the server keeps it: the hash of its id.
struct Device {
    std::string idHash;
};
inline auto LayoutOf(Device& m) { return Layout(Member("id_hash", m.idHash)); }

struct Account {
    User user;
    std::vector<Device> devices;
};
inline auto LayoutOf(Account& m) {
    return Layout(Member("user", m.user), Member("devices", m.devices));
}

struct GetAccount {
    static constexpr Declared kCall{Method::kGet, "/v1/account"};
    using Answer = Account;
};
inline auto LayoutOf(GetAccount&) { return Layout(); }

// Each member given replaces the account's.
struct UpdateAccount {
    static constexpr Declared kCall{Method::kPut, "/v1/account"};
    using Answer = Nothing;
    std::optional<std::string> username;
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
};
inline auto LayoutOf(UpdateAccount& m) {
    return Layout(OptionalMember("username", m.username, {1, kMaxUserNameBytes}),
                  OptionalMember("display_name", m.displayName, UpTo(kMaxDisplayNameBytes)),
                  OptionalMember("avatar_url", m.avatarUrl, UpTo(kMaxAvatarUrlBytes)));
}

// A device of another account is refused.
struct LinkDevice {
    static constexpr Declared kCall{Method::kPost, "/v1/account/link/device"};
    using Answer = Nothing;
    std::string id;
};
inline auto LayoutOf(LinkDevice& m) { return Layout(Member("id", m.id, kDeviceIdBytes)); }

struct Users {
    std::vector<User> users;  // of those asked for that exist
};
inline auto LayoutOf(Users& m) { return Layout(Member("users", m.users)); }

struct GetUsers {
    static constexpr Declared kCall{Method::kGet, "/v1/user"};
    using Answer = Users;
    std::vector<std::string> ids;
};
inline auto LayoutOf(GetUsers& m) {
    return Layout(Parameter("ids", m.ids, UpTo(kMaxUsersPerRead)));
}

}  // namespace zidu::api
