#include <fmt/core.h>

#include "protocol/backend/accounts.h"
#include "server/backend/accounts/new_accounts.h"
#include "server/backend/accounts/tokens.h"
#include "server/backend/accounts/users.h"
#include "server/backend/backend_limits.h"
#include "server/backend/realtime/realtime.h"
#include "server/backend/router.h"

namespace zidu::server {

api::User UserOf(const Row& row, const std::unordered_set<std::string>& online, size_t first) {
    return {.id = row.Text(first),
            .username = row.Text(first + 1),
            .displayName = row.Text(first + 2),
            .avatarUrl = row.Text(first + 3),
            .online = online.contains(row.Text(first)),
            .createTimeMs = row.Int(first + 4),
            .updateTimeMs = row.Int(first + 5)};
}

void RequireUser(Transaction& transaction, const std::string& userId, bool locked) {
    constexpr std::string_view kFind = "SELECT 1 FROM users WHERE id = ?";
    if ((locked ? transaction.QueryLocked(kFind, {userId}) : transaction.Query(kFind, {userId}))
            .empty()) {
        throw ApiError(api::Code::kNotFound, "No such user");
    }
}

namespace {

// Both sides compare the keys in constant time, since the server key is the only thing that a
// sign-in proves besides the device id.
bool SameKey(std::string_view given, std::string_view expected) {
    unsigned differences = given.size() != expected.size();
    for (size_t i = 0; i < std::min(given.size(), expected.size()); ++i) {
        differences |= static_cast<unsigned char>(given[i] ^ expected[i]);
    }
    return differences == 0;
}

api::SignedIn Signed(Backend& backend, std::int64_t nowMs, std::string userId, bool created) {
    const std::int64_t expiry = nowMs / 1000 + backend.settings.tokenLifetimeSeconds;
    std::string token = backend.tokens.Issue(userId, expiry);
    return {.token = std::move(token),
            .userId = std::move(userId),
            .expiresAt = expiry,
            .created = created};
}

// What a device's sign-in gives and is given, shared with the batch that writes it.
struct DeviceSignIn {
    bool create = true;
    std::string wantedName;
    std::int64_t nowMs = 0;
    std::string userId;
    bool created = false;
};

// The values of a row, each copied once into it: a list in braces would copy them twice.
template <class... Values>
std::vector<Value> RowOf(const Values&... values) {
    std::vector<Value> row;
    row.reserve(sizeof...(values));
    (row.emplace_back(values), ...);
    return row;
}

// The account that the batch found for the device; else made, unless the device asked for none.
void MakeAccount(DeviceSignIn& device, const std::string* known, Inserts& inserts,
                 const std::string& deviceHash) {
    device.userId.clear();
    device.created = false;
    if (known) {
        device.userId = *known;
        return;
    }
    if (!device.create) {
        throw ApiError(api::Code::kNotFound, "No account has this device");
    }
    // In the order of their making, so that a batch of new players shares the last pages of the
    // indexes of users and of their devices.
    device.userId = NewTimeOrderedUuid(device.nowMs);
    // A user name is unique; the user id is, so it stands in until the player sets one.
    inserts.Add("users (id, username, create_ms, update_ms)",
                RowOf(device.userId, device.wantedName.empty() ? device.userId : device.wantedName,
                      device.nowMs, device.nowMs));
    inserts.Add("devices (id_hash, user_id)", RowOf(deviceHash, device.userId));
    device.created = true;
}

// Begins on the network thread: the batch of sign-ins looks for the device and answers.
api::SignedIn AuthenticateDevice(Backend& backend, Call& call, api::AuthenticateDevice& request) {
    if (!SameKey(call.request.serverKey, backend.settings.serverKey)) {
        throw ApiError(api::Code::kUnauthenticated, "The server key is not this server's");
    }
    auto device = std::make_shared<DeviceSignIn>(DeviceSignIn{
        .create = request.create, .wantedName = request.username, .nowMs = call.nowMs});
    std::string deviceHash = Sha256Hex(request.id);
    backend.newAccounts.Run(
        deviceHash,
        [device, deviceHash](const std::string* known, Inserts& inserts) {
            MakeAccount(*device, known, inserts, deviceHash);
        },
        [&backend, device, finish = call.Later()](std::exception_ptr error) {
            std::string answer;
            if (!error) {
                try {
                    answer.reserve(declared::kUsualAnswerBytes);
                    // The last use of the sign-in, which the batch answers once.
                    api::codec::Write(answer, Signed(backend, device->nowMs,
                                                     std::move(device->userId), device->created));
                } catch (...) {
                    error = std::current_exception();
                }
            }
            finish(error, std::move(answer));
        });
    return {};
}

api::Account GetAccount(Backend& backend, Call& call, api::GetAccount& /*request*/) {
    api::Account account;
    backend.store.Read([&](Transaction& transaction) {
        const auto user = transaction.QueryOne(
            fmt::format("SELECT {} FROM users WHERE id = ?", kUserColumns), {call.userId});
        if (!user) {
            throw ApiError(api::Code::kNotFound, "No such user");
        }
        account.devices.clear();
        for (const Row& device : transaction.Query(
                 "SELECT id_hash FROM devices WHERE user_id = ? ORDER BY id_hash", {call.userId})) {
            account.devices.push_back({device.Text(0)});
        }
        account.user = UserOf(*user, backend.fanout.Online(transaction, {call.userId}));
    });
    return account;
}

api::Nothing UpdateAccount(Backend& backend, Call& call, api::UpdateAccount& request) {
    const std::pair<std::string_view, const std::optional<std::string>*> kColumns[] = {
        {"username", &request.username},
        {"display_name", &request.displayName},
        {"avatar_url", &request.avatarUrl}};
    backend.store.Transact([&](Transaction& transaction) {
        RequireUser(transaction, call.userId);
        for (const auto& [column, value] : kColumns) {
            if (*value) {
                transaction.Execute(
                    fmt::format("UPDATE users SET {} = ?, update_ms = ? WHERE id = ?", column),
                    {**value, call.nowMs, call.userId});
            }
        }
    });
    return {};
}

api::Nothing LinkDevice(Backend& backend, Call& call, api::LinkDevice& request) {
    const std::string deviceHash = Sha256Hex(request.id);
    backend.store.Transact([&](Transaction& transaction) {
        // The key decides between links and sign-ins of one device at once: the insert waits for
        // another that is under way, and the owner is read after it.
        transaction.Execute(
            "INSERT INTO devices (id_hash, user_id) VALUES (?, ?) ON CONFLICT (id_hash) DO NOTHING",
            {deviceHash, call.userId});
        const auto owner =
            transaction.QueryOne("SELECT user_id FROM devices WHERE id_hash = ?", {deviceHash});
        if (owner->Text(0) != call.userId) {
            throw ApiError(api::Code::kAlreadyExists, "This device belongs to another account");
        }
    });
    return {};
}

api::Users GetUsers(Backend& backend, Call& /*call*/, api::GetUsers& request) {
    api::Users users;
    backend.store.Read([&](Transaction& transaction) {
        Rows found;
        for (const std::string& id : request.ids) {
            if (auto user = transaction.QueryOne(
                    fmt::format("SELECT {} FROM users WHERE id = ?", kUserColumns), {id})) {
                found.push_back(std::move(*user));
            }
        }
        const auto online = backend.fanout.Online(transaction, request.ids);
        users.users.clear();
        for (const Row& user : found) {
            users.users.push_back(UserOf(user, online));
        }
    });
    return users;
}

constexpr Route kRoutes[] = {
    RouteOf<api::AuthenticateDevice, AuthenticateDevice>(nullptr, Always),
    RouteOf<api::GetAccount, GetAccount>(),
    RouteOf<api::UpdateAccount, UpdateAccount>(),
    RouteOf<api::LinkDevice, LinkDevice>(),
    RouteOf<api::GetUsers, GetUsers>(),
};

}  // namespace

std::span<const Route> AccountRoutes() { return kRoutes; }

}  // namespace zidu::server
