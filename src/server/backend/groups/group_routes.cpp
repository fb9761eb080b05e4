#include <fmt/core.h>

#include "server/backend/accounts/tokens.h"
#include "server/backend/accounts/users.h"
#include "server/backend/groups/groups.h"
#include "server/backend/realtime/realtime.h"
#include "server/backend/router.h"
#include "server/backend/text_length.h"

namespace zidu::server {
namespace {

// Bounds of a group's fields. A name is the game's prefix, up to its first "_", and the name that
// players see, of which the game shows 20 characters.
constexpr size_t kMaxNameBytes = 128;
constexpr size_t kMaxShownNameUnits = 20;     // UTF-16 units, as the game counts them
constexpr size_t kMaxDescriptionUnits = 250;  // UTF-16 units, as the game counts them
constexpr size_t kMaxBadgeBytes = 1024;
constexpr size_t kMaxLanguageBytes = 32;
constexpr std::int64_t kMaxMembers = 50;
constexpr std::int64_t kListLimit = 10;
constexpr std::int64_t kMaxListLimit = 100;

std::int64_t Limit(const Call& call, std::int64_t fallback) {
    return QueryNumber(call, "limit", fallback, 1, kMaxListLimit);
}

// The one user that an admin's call names.
std::string TargetUser(const Call& call) {
    const auto found = call.request.query.find("user_ids");
    if (found == call.request.query.end() || found->second.empty() ||
        found->second.find(',') != std::string::npos || found->second.size() > 64) {
        throw ApiError(api::Code::kInvalidArgument, "Name one user in \"user_ids\"");
    }
    return found->second;
}

constexpr std::string_view kFindGroup = "SELECT 1 FROM groups WHERE id = ?";

// The rows of kFindGroup.
void RequireFound(const Rows& group) {
    if (group.empty()) {
        throw ApiError(api::Code::kNotFound, "No such clan");
    }
}

// A call that changes a clan's members holds locks until its commit, on what its checks read, so
// that of two calls at once the second checks what the first wrote. Each takes them in one order,
// the player's before the clan's, so that no two wait on each other.
//
// 1. The player's row, for "one clan a player": by a call that makes the player a member.
void LockPlayer(Transaction& transaction, const std::string& userId) {
    if (transaction.QueryLocked("SELECT 1 FROM users WHERE id = ?", {userId}).empty()) {
        throw ApiError(api::Code::kNotFound, "No such user");
    }
}

// 2. The clan's row, for what is counted in the clan (its members against its size, its
// superadmins) and for the caller's rights: by every call that changes a state in it. Returns the
// caller's state, read with the lock held.
std::optional<GroupState> LockGroup(Transaction& transaction, const std::string& groupId,
                                    const std::string& userId) {
    RequireFound(transaction.QueryLocked(kFindGroup, {groupId}));
    return StateIn(transaction, groupId, userId);
}

bool IsLeader(std::optional<GroupState> state) {
    return state == GroupState::kSuperadmin || state == GroupState::kAdmin;
}

void RequireRoom(Transaction& transaction, const std::string& groupId) {
    const auto row = transaction.QueryOne("SELECT max_count FROM groups WHERE id = ?", {groupId});
    if (MemberCount(transaction, groupId) >= row->Int(0)) {
        throw ApiError(api::Code::kFailedPrecondition, "The clan is full");
    }
}

// A user belongs to one group at a time: becoming a member there withdraws the requests elsewhere.
void RequireNoGroup(Transaction& transaction, const std::string& userId,
                    const std::string& except) {
    if (transaction.QueryOne(
            "SELECT 1 FROM group_members WHERE user_id = ? AND state < 3 AND group_id <> ?",
            {userId, except})) {
        throw ApiError(api::Code::kFailedPrecondition, "The player is in a clan already");
    }
}

std::int64_t CountIn(Transaction& transaction, const std::string& groupId,
                     std::string_view condition) {
    return transaction
        .QueryOne(
            fmt::format("SELECT COUNT(*) FROM group_members WHERE group_id = ? AND {}", condition),
            {groupId})
        ->Int(0);
}

// A clan keeps a superadmin while it has members, who could otherwise never be accepted or
// promoted again: the last one neither steps down nor leaves others behind.
void RequireAnotherSuperadmin(Transaction& transaction, const std::string& groupId,
                              std::string_view refusal) {
    if (CountIn(transaction, groupId, "state = 0") == 1) {
        throw ApiError(api::Code::kFailedPrecondition, std::string(refusal));
    }
}

void WithdrawRequests(Transaction& transaction, const std::string& userId) {
    transaction.Execute("DELETE FROM group_members WHERE user_id = ? AND state = 3", {userId});
}

void AddMember(Transaction& transaction, const std::string& groupId, const std::string& userId,
               GroupState state, std::int64_t nowMs) {
    transaction.Execute(
        "INSERT INTO group_members (group_id, user_id, state, update_ms) VALUES (?, ?, ?, ?)",
        {groupId, userId, static_cast<std::int64_t>(state), nowMs});
}

void SetState(Transaction& transaction, const std::string& groupId, const std::string& userId,
              GroupState state, std::int64_t nowMs) {
    transaction.Execute(
        "UPDATE group_members SET state = ?, update_ms = ? WHERE group_id = ? AND user_id = ?",
        {static_cast<std::int64_t>(state), nowMs, groupId, userId});
}

Json Post(Backend& backend, Call& call, Transaction& transaction, const std::string& groupId,
          const std::string& senderId, EventCode code) {
    Json message =
        PostMessage(transaction, groupId, senderId, static_cast<int>(code), "{}", call.nowMs);
    Broadcast(transaction, call, backend.fanout, message);
    return message;
}

Json CreateGroup(Backend& backend, Call& call) {
    const Json body = call.Body();
    const std::string name = TextField(body, "name", kMaxNameBytes);
    const std::string description = TextField(body, "description", 4 * kMaxDescriptionUnits, false);
    const size_t prefix = name.find('_');
    const std::string_view shown = prefix == std::string::npos
                                       ? std::string_view(name)
                                       : std::string_view(name).substr(prefix + 1);
    if (name.empty() || Utf16Length(shown) > kMaxShownNameUnits ||
        Utf16Length(description) > kMaxDescriptionUnits) {
        throw ApiError(api::Code::kInvalidArgument,
                       "A clan needs a name of at most 20 characters, and a description of at "
                       "most 250");
    }
    const std::string badge = TextField(body, "avatar_url", kMaxBadgeBytes, false);
    const std::string language = TextField(body, "lang_tag", kMaxLanguageBytes, false);
    const bool open = BoolField(body, "open", false);
    const std::int64_t maxCount = IntField(body, "max_count", 1, kMaxMembers);
    const std::string id = NewUuid();
    Json group;
    backend.store.Transact([&](Transaction& transaction) {
        LockPlayer(transaction, call.userId);
        RequireNoGroup(transaction, call.userId, "");
        WithdrawRequests(transaction, call.userId);
        transaction.Execute(
            "INSERT INTO groups (id, name, description, avatar_url, lang_tag, open, max_count, "
            "create_ms, update_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, name, description, badge, language, std::int64_t{open}, maxCount, call.nowMs,
             call.nowMs});
        AddMember(transaction, id, call.userId, GroupState::kSuperadmin, call.nowMs);
        group = GroupJson(*transaction.QueryOne(
            fmt::format("SELECT {} FROM groups g WHERE g.id = ?", kGroupColumns), {id}));
    });
    return group;
}

// Only a final "%" is a wildcard: the rest of the filter is matched as it stands.
Json ListGroups(Backend& backend, Call& call) {
    const auto found = call.request.query.find("name");
    std::string filter = found == call.request.query.end() ? "" : found->second;
    if (filter.size() > kMaxNameBytes + 1) {
        throw ApiError(api::Code::kInvalidArgument, "The name filter is too long");
    }
    const std::int64_t limit = Limit(call, kListLimit);
    const bool prefix = filter.ends_with('%');
    if (prefix) {
        filter.pop_back();
    }
    // Byte order on both engines, which on PostgreSQL is also the order of its index of names,
    // so that a prefix shared by many clans reads only the first few.
    Store::Condition condition{.sql = "g.name = ?", .parameters = {filter}, .order = "g.name"};
    if (prefix) {
        condition = backend.store.StartsWith("g.name", filter);
    }
    condition.parameters.push_back(limit);
    Json groups = Json::array();
    backend.store.Read([&](Transaction& transaction) {
        for (const Row& row :
             transaction.Query(fmt::format("SELECT {} FROM groups g WHERE {} ORDER BY {} LIMIT ?",
                                           kGroupColumns, condition.sql, condition.order),
                               condition.parameters)) {
            groups.push_back(GroupJson(row));
        }
    });
    return {{"groups", groups}, {"cursor", ""}};
}

Json UserGroups(Backend& backend, Call& call) {
    const std::string& userId = call.captures.at(0);
    const std::int64_t limit = Limit(call, kMaxListLimit);
    Json list = Json::array();
    backend.store.Read([&](Transaction& transaction) {
        for (const Row& row : transaction.Query(
                 fmt::format("SELECT m.state, {} FROM group_members m JOIN groups g ON g.id = "
                             "m.group_id WHERE m.user_id = ? ORDER BY m.state, g.name LIMIT ?",
                             kGroupColumns),
                 {userId, limit})) {
            list.push_back({{"group", GroupJson(row, 1)}, {"state", row.Int(0)}});
        }
    });
    return {{"user_groups", list}, {"cursor", ""}};
}

// Also for players outside the group, who see its members before they ask to join.
Json GroupUsers(Backend& backend, Call& call) {
    const std::string& groupId = call.captures.at(0);
    const std::int64_t limit = Limit(call, kMaxListLimit);
    Json list = Json::array();
    backend.store.Read([&](Transaction& transaction) {
        RequireFound(transaction.Query(kFindGroup, {groupId}));
        const Rows members = transaction.Query(
            fmt::format("SELECT m.state, {} FROM group_members m JOIN users u ON u.id = "
                        "m.user_id WHERE m.group_id = ? ORDER BY m.state, u.id LIMIT ?",
                        "u.id, u.username, u.display_name, u.avatar_url, u.create_ms, "
                        "u.update_ms"),
            {groupId, limit});
        std::vector<std::string> ids;
        for (const Row& row : members) {
            ids.push_back(row.Text(1));
        }
        const auto online = backend.fanout.Online(transaction, ids);
        for (const Row& row : members) {
            list.push_back({{"user", UserJson(row, online, 1)}, {"state", row.Int(0)}});
        }
    });
    return {{"group_users", list}, {"cursor", ""}};
}

// The same empty answer for an open group, which takes the player in, and a closed one, which
// gets a request; asking again changes nothing.
Json JoinGroup(Backend& backend, Call& call) {
    const std::string& groupId = call.captures.at(0);
    backend.store.Transact([&](Transaction& transaction) {
        LockPlayer(transaction, call.userId);
        if (LockGroup(transaction, groupId, call.userId)) {
            return;
        }
        RequireNoGroup(transaction, call.userId, groupId);
        RequireRoom(transaction, groupId);
        const bool open =
            transaction.QueryOne("SELECT open FROM groups WHERE id = ?", {groupId})->Int(0) != 0;
        if (open) {
            WithdrawRequests(transaction, call.userId);
        }
        AddMember(transaction, groupId, call.userId,
                  open ? GroupState::kMember : GroupState::kJoinRequest, call.nowMs);
        if (open) {
            Post(backend, call, transaction, groupId, call.userId, EventCode::kJoined);
        } else {
            Broadcast(
                transaction, call, backend.fanout,
                PostMessage(transaction, groupId, call.userId, 0, R"({"type":10})", call.nowMs));
        }
    });
    return Json::object();
}

Json AddUser(Backend& backend, Call& call) {
    const std::string& groupId = call.captures.at(0);
    const std::string target = TargetUser(call);
    backend.store.Transact([&](Transaction& transaction) {
        LockPlayer(transaction, target);
        if (!IsLeader(LockGroup(transaction, groupId, call.userId))) {
            throw ApiError(api::Code::kPermissionDenied, "Only the clan's leaders may accept");
        }
        if (StateIn(transaction, groupId, target) != GroupState::kJoinRequest) {
            throw ApiError(api::Code::kFailedPrecondition, "The player has not asked to join");
        }
        RequireNoGroup(transaction, target, groupId);
        RequireRoom(transaction, groupId);
        WithdrawRequests(transaction, target);
        AddMember(transaction, groupId, target, GroupState::kMember, call.nowMs);
        Post(backend, call, transaction, groupId, target, EventCode::kAdded);
    });
    return Json::object();
}

// Removes a member, or denies a request. Leaders cannot be removed.
Json KickUser(Backend& backend, Call& call) {
    const std::string& groupId = call.captures.at(0);
    const std::string target = TargetUser(call);
    backend.store.Transact([&](Transaction& transaction) {
        if (!IsLeader(LockGroup(transaction, groupId, call.userId))) {
            throw ApiError(api::Code::kPermissionDenied, "Only the clan's leaders may remove");
        }
        const auto state = StateIn(transaction, groupId, target);
        if (state != GroupState::kMember && state != GroupState::kJoinRequest) {
            throw ApiError(api::Code::kPermissionDenied,
                           "Only members and requests can be removed");
        }
        transaction.Execute("DELETE FROM group_members WHERE group_id = ? AND user_id = ?",
                            {groupId, target});
        if (state == GroupState::kMember) {
            Post(backend, call, transaction, groupId, target, EventCode::kKicked);
            backend.fanout.Evict(transaction, call, target, ChannelOf(groupId));
            backend.fanout.Notify(transaction, call, target, kKickedNotification, "kicked",
                                  {{"group_id", groupId}});
        }
    });
    return Json::object();
}

// One rank a step: a member becomes an admin by a leader, an admin the superadmin by the
// superadmin; and back down the same way, where an admin may step down, or step down another.
struct RankStep {
    GroupState from;
    GroupState to;
    bool bySuperadminOnly;
};

Json ChangeRank(Backend& backend, Call& call, std::span<const RankStep> steps, EventCode code) {
    const std::string& groupId = call.captures.at(0);
    const std::string target = TargetUser(call);
    backend.store.Transact([&](Transaction& transaction) {
        const auto actor = LockGroup(transaction, groupId, call.userId);
        const auto state = StateIn(transaction, groupId, target);
        const auto step = std::ranges::find_if(steps, [&](const RankStep& step) {
            return state == step.from &&
                   (step.bySuperadminOnly ? actor == GroupState::kSuperadmin : IsLeader(actor));
        });
        if (!IsLeader(actor) || step == steps.end()) {
            throw ApiError(api::Code::kPermissionDenied,
                           "This change of role is not yours to make");
        }
        if (step->from == GroupState::kSuperadmin) {
            RequireAnotherSuperadmin(transaction, groupId,
                                     "Make another member a superadmin before you step down");
        }
        SetState(transaction, groupId, target, step->to, call.nowMs);
        Post(backend, call, transaction, groupId, target, code);
    });
    return Json::object();
}

Json PromoteUser(Backend& backend, Call& call) {
    constexpr RankStep kSteps[] = {{GroupState::kMember, GroupState::kAdmin, false},
                                   {GroupState::kAdmin, GroupState::kSuperadmin, true}};
    return ChangeRank(backend, call, kSteps, EventCode::kPromoted);
}

Json DemoteUser(Backend& backend, Call& call) {
    constexpr RankStep kSteps[] = {{GroupState::kSuperadmin, GroupState::kAdmin, true},
                                   {GroupState::kAdmin, GroupState::kMember, false}};
    return ChangeRank(backend, call, kSteps, EventCode::kDemoted);
}

Json LeaveGroup(Backend& backend, Call& call) {
    const std::string& groupId = call.captures.at(0);
    backend.store.Transact([&](Transaction& transaction) {
        const auto state = LockGroup(transaction, groupId, call.userId);
        if (!state) {
            throw ApiError(api::Code::kFailedPrecondition, "You are not in this clan");
        }
        if (state == GroupState::kSuperadmin && MemberCount(transaction, groupId) > 1) {
            RequireAnotherSuperadmin(transaction, groupId,
                                     "Make another member the clan's leader before you leave");
        }
        transaction.Execute("DELETE FROM group_members WHERE group_id = ? AND user_id = ?",
                            {groupId, call.userId});
        if (state == GroupState::kJoinRequest) {
            return;
        }
        if (MemberCount(transaction, groupId) == 0) {
            transaction.Execute("DELETE FROM groups WHERE id = ?", {groupId});
        } else {
            Post(backend, call, transaction, groupId, call.userId, EventCode::kLeft);
        }
        backend.fanout.Evict(transaction, call, call.userId, ChannelOf(groupId));
    });
    return Json::object();
}

constexpr Route kRoutes[] = {
    {"POST", "/v1/group", true, CreateGroup},
    {"GET", "/v1/group", true, ListGroups},
    {"GET", "/v1/user/{}/group", true, UserGroups},
    {"GET", "/v1/group/{}/user", true, GroupUsers},
    {"POST", "/v1/group/{}/join", true, JoinGroup},
    {"POST", "/v1/group/{}/add", true, AddUser},
    {"POST", "/v1/group/{}/kick", true, KickUser},
    {"POST", "/v1/group/{}/promote", true, PromoteUser},
    {"POST", "/v1/group/{}/demote", true, DemoteUser},
    {"POST", "/v1/group/{}/leave", true, LeaveGroup},
};

}  // namespace

std::span<const Route> GroupRoutes() { return kRoutes; }

}  // namespace zidu::server
