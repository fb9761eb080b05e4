/*
 * Serves the calls that create, list, join and run clans. A change runs in one transaction: it
 * takes its locks, makes its checks, which refuse by throwing ApiError before the first write,
 * then writes the rows of group_members and, for most changes, broadcasts an event to the clan's
 * chat. The SQL here relies on the order of the states: 0 is a superadmin, those below 3 are
 * members, and 3 is a request to join. Lists run in a read transaction and take no locks.
 */
#include <fmt/core.h>

#include "protocol/backend/clans.h"
#include "protocol/backend/json.h"
#include "server/backend/accounts/tokens.h"
#include "server/backend/accounts/users.h"
#include "server/backend/groups/groups.h"
#include "server/backend/realtime/realtime.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

// Run with QueryLocked by calls that change the clan, and with a plain Query by GroupUsers, which
// just needs to know that it exists.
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
    RequireUser(transaction, userId, /*locked=*/true);
}

// 2. The clan's row, for what is counted in the clan (its members against its size, its
// superadmins) and for the caller's rights: by every call that changes a state in it. Returns the
// caller's state, read with the lock held.
std::optional<GroupState> LockGroup(Transaction& transaction, const std::string& groupId,
                                    const std::string& userId) {
    // The lock comes before the state is read: read the other way round, the state could be
    // changed by another call in between, and the caller judged by a rank already lost.
    RequireFound(transaction.QueryLocked(kFindGroup, {groupId}));
    return StateIn(transaction, groupId, userId);
}

// An empty state, of someone with no row in the clan, equals neither rank, so outsiders are
// refused along with members and requests.
bool IsLeader(std::optional<GroupState> state) {
    return state == GroupState::kSuperadmin || state == GroupState::kAdmin;
}

// Needs the clan's lock, which keeps the count true until the commit and has shown that the row
// read here exists. With a max_count of 50, a count of 49 passes and one of 50 is refused.
void RequireRoom(Transaction& transaction, const std::string& groupId) {
    const auto row = transaction.QueryOne("SELECT max_count FROM groups WHERE id = ?", {groupId});
    if (MemberCount(transaction, groupId) >= row->Int(0)) {
        throw ApiError(api::Code::kFailedPrecondition, "The clan is full");
    }
}

// A user belongs to one group at a time: becoming a member there withdraws the requests elsewhere.
void RequireNoGroup(Transaction& transaction, const std::string& userId,
                    const std::string& except) {
    // Requests, state 3, do not count, so a player may have several open at once. The clan in
    // `except` is left out of the search.
    if (transaction.QueryOne(
            "SELECT 1 FROM group_members WHERE user_id = ? AND state < 3 AND group_id <> ?",
            {userId, except})) {
        throw ApiError(api::Code::kFailedPrecondition, "The player is in a clan already");
    }
}

// The condition is pasted into the statement as it stands, so it must be a fixed text of the
// code's and never a caller's input. COUNT(*) gives a row even when nothing matches, hence no
// check before reading it.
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
    // To be called before the superadmin's row is changed, as the count still includes them: 1
    // means that they are the last, 2 that one will remain. The clan's lock stops two superadmins
    // stepping down at once from both counting 2.
    if (CountIn(transaction, groupId, "state = 0") == 1) {
        throw ApiError(api::Code::kFailedPrecondition, std::string(refusal));
    }
}

// Deletes the player's requests to every clan, the one being joined included. Memberships, with
// states below 3, stay untouched.
void WithdrawRequests(Transaction& transaction, const std::string& userId) {
    transaction.Execute("DELETE FROM group_members WHERE user_id = ? AND state = 3", {userId});
}

// A plain insert, so the caller first sees to it that the player has no row in this clan:
// JoinGroup returns early on one, and AddUser deletes the request it accepts.
void AddMember(Transaction& transaction, const std::string& groupId, const std::string& userId,
               GroupState state, std::int64_t nowMs) {
    transaction.Execute(
        "INSERT INTO group_members (group_id, user_id, state, update_ms) VALUES (?, ?, ?, ?)",
        {groupId, userId, static_cast<std::int64_t>(state), nowMs});
}

// Changes nothing when the player has no row in the clan. ChangeRank, which calls it, has matched
// the player's present state first.
void SetState(Transaction& transaction, const std::string& groupId, const std::string& userId,
              GroupState state, std::int64_t nowMs) {
    transaction.Execute(
        "UPDATE group_members SET state = ?, update_ms = ? WHERE group_id = ? AND user_id = ?",
        {static_cast<std::int64_t>(state), nowMs, groupId, userId});
}

// Events say what happened by their code alone, with an empty object as content. The message is
// stored and broadcast in the transaction of the change that it reports.
void Post(Backend& backend, Call& call, Transaction& transaction, const std::string& groupId,
          const std::string& senderId, EventCode code) {
    Broadcast(
        transaction, call, backend.fanout,
        PostMessage(transaction, groupId, senderId, static_cast<int>(code), "{}", call.nowMs));
}

api::Group CreateGroup(Backend& backend, Call& call, api::CreateGroup& request) {
    // Checked ahead of the transaction, so that refused texts never hold the player's lock.
    api::RequireClanTexts(request.name, request.description);
    const std::string id = NewUuid();
    api::Group group;
    backend.store.Transact([&](Transaction& transaction) {
        // The player's lock is enough here: the clan's id is new, so no other call can be changing
        // its members yet.
        LockPlayer(transaction, call.userId);
        RequireNoGroup(transaction, call.userId, "");
        WithdrawRequests(transaction, call.userId);
        transaction.Execute(
            "INSERT INTO groups (id, name, description, avatar_url, lang_tag, open, max_count, "
            "create_ms, update_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, request.name, request.description, request.avatarUrl, request.langTag,
             std::int64_t{request.open}, request.maxCount, call.nowMs, call.nowMs});
        // The founder starts as superadmin, so the clan has one from its first moment, as
        // RequireAnotherSuperadmin expects.
        AddMember(transaction, id, call.userId, GroupState::kSuperadmin, call.nowMs);
        // Read back through the columns and the conversion that the lists use, so that a new clan
        // is answered in the same form as a listed one.
        group = GroupOf(*transaction.QueryOne(
            fmt::format("SELECT {} FROM groups g WHERE g.id = ?", kGroupColumns), {id}));
    });
    return group;
}

// Only a final "%" is a wildcard: the rest of the filter is matched as it stands.
api::Groups ListGroups(Backend& backend, Call& /*call*/, api::ListGroups& request) {
    // A copy, since the wildcard is cut off it. "ab%" finds the names that start with "ab", while
    // "a%b" finds just the clan of exactly that name.
    std::string filter = request.name;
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
    // Added last, because LIMIT holds the last placeholder of the statement, after those of the
    // condition.
    condition.parameters.push_back(request.limit);
    api::Groups groups;
    backend.store.Read([&](Transaction& transaction) {
        for (const Row& row :
             transaction.Query(fmt::format("SELECT {} FROM groups g WHERE {} ORDER BY {} LIMIT ?",
                                           kGroupColumns, condition.sql, condition.order),
                               condition.parameters)) {
            groups.groups.push_back(GroupOf(row));
        }
    });
    return groups;
}

// Lists the clans of the user named in the request, whoever calls. Requests are listed too, with
// their state, and come after the memberships because 3 sorts last.
api::UserGroups UserGroups(Backend& backend, Call& /*call*/, api::ListUserGroups& request) {
    api::UserGroups listed;
    backend.store.Read([&](Transaction& transaction) {
        for (const Row& row : transaction.Query(
                 fmt::format("SELECT m.state, {} FROM group_members m JOIN groups g ON g.id = "
                             "m.group_id WHERE m.user_id = ? ORDER BY m.state, g.name LIMIT ?",
                             kGroupColumns),
                 {request.userId, request.limit})) {
            // Column 0 is the user's state, so the clan's own columns start at 1.
            listed.userGroups.push_back({GroupOf(row, 1), row.Int(0)});
        }
    });
    return listed;
}

api::GroupUsers GroupUsers(Backend& backend, Call& /*call*/, api::ListGroupUsers& request) {
    const std::string& groupId = request.groupId;
    api::GroupUsers listed;
    backend.store.Read([&](Transaction& transaction) {
        // Without this an unknown clan would be answered with an empty list instead of an error.
        RequireFound(transaction.Query(kFindGroup, {groupId}));
        const Rows members = transaction.Query(
            fmt::format("SELECT m.state, {} FROM group_members m JOIN users u ON u.id = "
                        "m.user_id WHERE m.group_id = ? ORDER BY m.state, u.id LIMIT ?",
                        "u.id, u.username, u.display_name, u.avatar_url, u.create_ms, "
                        "u.update_ms"),
            {groupId, request.limit});
        // The ids are gathered first, from column 1 as column 0 is the state, so that one call to
        // the fanout tells who is online for the whole list. A second pass over the same rows then
        // builds the answer.
        std::vector<std::string> ids;
        for (const Row& row : members) {
            ids.push_back(row.Text(1));
        }
        const auto online = backend.fanout.Online(transaction, ids);
        for (const Row& row : members) {
            listed.groupUsers.push_back({UserOf(row, online, 1), row.Int(0)});
        }
    });
    return listed;
}

// The same empty answer for an open group, which takes the player in, and a closed one, which
// gets a request; asking again changes nothing.
api::Nothing JoinGroup(Backend& backend, Call& call, api::JoinGroup& request) {
    const std::string& groupId = request.groupId;
    backend.store.Transact([&](Transaction& transaction) {
        // Taken before it is known whether the clan is open, because that is read under the clan's
        // lock, which has to come second.
        LockPlayer(transaction, call.userId);
        // Any state ends the call here, a request as well as a membership, so asking twice adds no
        // second row and posts no second notice.
        if (LockGroup(transaction, groupId, call.userId)) {
            return;
        }
        RequireNoGroup(transaction, call.userId, groupId);
        // Holds for a closed clan too: a full one takes no requests.
        RequireRoom(transaction, groupId);
        const bool open =
            transaction.QueryOne("SELECT open FROM groups WHERE id = ?", {groupId})->Int(0) != 0;
        // A request to a closed clan leaves the player's other requests standing; they go once a
        // clan takes the player in.
        if (open) {
            WithdrawRequests(transaction, call.userId);
        }
        AddMember(transaction, groupId, call.userId,
                  open ? GroupState::kMember : GroupState::kJoinRequest, call.nowMs);
        if (open) {
            Post(backend, call, transaction, groupId, call.userId, EventCode::kJoined);
        } else {
            // Sent with code 0, as players' own messages are, so its content has to mark it as a
            // request. RemoveMessage in the chat routes looks for that mark to let leaders delete
            // it.
            Broadcast(
                transaction, call, backend.fanout,
                PostMessage(transaction, groupId, call.userId, 0,
                            api::Encode(api::NoticeContent{api::kJoinRequestNotice}), call.nowMs));
        }
    });
    return {};
}

api::Nothing AddUser(Backend& backend, Call& call, api::AddGroupUser& request) {
    const std::string& groupId = request.groupId;
    const std::string& target = request.userIds.front();
    backend.store.Transact([&](Transaction& transaction) {
        // It is the target who becomes a member, so theirs is the row to lock, and that before the
        // clan's, even though the caller's right is checked afterwards.
        LockPlayer(transaction, target);
        if (!IsLeader(LockGroup(transaction, groupId, call.userId))) {
            throw ApiError(api::Code::kPermissionDenied, "Only the clan's leaders may accept");
        }
        // An outsider and someone who is a member already are both refused: a leader can accept a
        // request but not bring in a player who never made one.
        if (StateIn(transaction, groupId, target) != GroupState::kJoinRequest) {
            throw ApiError(api::Code::kFailedPrecondition, "The player has not asked to join");
        }
        // The player may have joined another clan since asking, which their lock now rules out
        // until the commit.
        RequireNoGroup(transaction, target, groupId);
        RequireRoom(transaction, groupId);
        // Deletes the accepted request as well, which clears the way for the insert of the
        // membership.
        WithdrawRequests(transaction, target);
        AddMember(transaction, groupId, target, GroupState::kMember, call.nowMs);
        Post(backend, call, transaction, groupId, target, EventCode::kAdded);
    });
    return {};
}

// Serves both to remove a member and to turn down a request. The clan's lock suffices, since
// losing a row cannot put a player in two clans.
api::Nothing KickUser(Backend& backend, Call& call, api::KickGroupUser& request) {
    const std::string& groupId = request.groupId;
    const std::string& target = request.userIds.front();
    backend.store.Transact([&](Transaction& transaction) {
        if (!IsLeader(LockGroup(transaction, groupId, call.userId))) {
            throw ApiError(api::Code::kPermissionDenied, "Only the clan's leaders may remove");
        }
        const auto state = StateIn(transaction, groupId, target);
        // Admins and superadmins have to be demoted before they can be removed, and a leader
        // cannot remove themselves this way. A target with no row fails both comparisons and is
        // refused too.
        if (state != GroupState::kMember && state != GroupState::kJoinRequest) {
            throw ApiError(api::Code::kPermissionDenied,
                           "Only members and requests can be removed");
        }
        transaction.Execute("DELETE FROM group_members WHERE group_id = ? AND user_id = ?",
                            {groupId, target});
        // A request is dropped silently: its sender was never a member, so there is no event to
        // post and no chat to be put out of.
        if (state == GroupState::kMember) {
            Post(backend, call, transaction, groupId, target, EventCode::kKicked);
            // Evicted in the transaction that deletes the row. JoinChannel notes its position in
            // the fanout before it checks membership, so a join that still saw the old row comes
            // before this eviction and is undone by it.
            backend.fanout.Evict(transaction, call, target, ChannelOf(groupId));
            backend.fanout.Notify(transaction, call, target, api::kKickedNotification, "kicked",
                                  api::Encode(api::Kicked{groupId}));
        }
    });
    return {};
}

// One rank a step: a member becomes an admin by a leader, an admin the superadmin by the
// superadmin; and back down the same way, where an admin may step down, or step down another.
struct RankStep {
    GroupState from;
    GroupState to;
    // When false, any leader may take the step, admin or superadmin.
    bool bySuperadminOnly;
};

// Finds the step that starts at the target's present state and is open to the caller. For a
// promotion, an admin acting on a member matches the first step and makes an admin; acting on
// another admin, they match none, as the second step needs a superadmin. A target outside the clan
// matches none either.
api::Nothing ChangeRank(Backend& backend, Call& call, const api::GroupUserStep& request,
                        std::span<const RankStep> steps, EventCode code) {
    const std::string& groupId = request.groupId;
    const std::string& target = request.userIds.front();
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
        // Just a demotion has such a step. It applies to whoever is the target, the caller or
        // another superadmin.
        if (step->from == GroupState::kSuperadmin) {
            RequireAnotherSuperadmin(transaction, groupId,
                                     "Make another member a superadmin before you step down");
        }
        SetState(transaction, groupId, target, step->to, call.nowMs);
        Post(backend, call, transaction, groupId, target, code);
    });
    return {};
}

// Promoting to superadmin leaves the caller's own rank alone, so a clan may have several, which is
// how the last one becomes free to step down.
api::Nothing PromoteUser(Backend& backend, Call& call, api::PromoteGroupUser& request) {
    constexpr RankStep kSteps[] = {{GroupState::kMember, GroupState::kAdmin, false},
                                   {GroupState::kAdmin, GroupState::kSuperadmin, true}};
    return ChangeRank(backend, call, request, kSteps, EventCode::kPromoted);
}

api::Nothing DemoteUser(Backend& backend, Call& call, api::DemoteGroupUser& request) {
    constexpr RankStep kSteps[] = {{GroupState::kSuperadmin, GroupState::kAdmin, true},
                                   {GroupState::kAdmin, GroupState::kMember, false}};
    return ChangeRank(backend, call, request, kSteps, EventCode::kDemoted);
}

api::Nothing LeaveGroup(Backend& backend, Call& call, api::LeaveGroup& request) {
    const std::string& groupId = request.groupId;
    backend.store.Transact([&](Transaction& transaction) {
        const auto state = LockGroup(transaction, groupId, call.userId);
        if (!state) {
            throw ApiError(api::Code::kFailedPrecondition, "You are not in this clan");
        }
        // Counted before the row is deleted, so 1 means that the player is alone and may go. In a
        // clan of 5 whose sole superadmin leaves, the count is 5 and the call is refused.
        if (state == GroupState::kSuperadmin && MemberCount(transaction, groupId) > 1) {
            RequireAnotherSuperadmin(transaction, groupId,
                                     "Make another member the clan's leader before you leave");
        }
        transaction.Execute("DELETE FROM group_members WHERE group_id = ? AND user_id = ?",
                            {groupId, call.userId});
        // Leaving withdraws a request that was not yet accepted. The members see no event, and the
        // clan cannot have become empty by it.
        if (state == GroupState::kJoinRequest) {
            return;
        }
        // Counted again after the delete: the last member takes the clan with them, and no event
        // is posted for a clan that is gone. The player is put out of the chat in either case.
        if (MemberCount(transaction, groupId) == 0) {
            transaction.Execute("DELETE FROM groups WHERE id = ?", {groupId});
        } else {
            Post(backend, call, transaction, groupId, call.userId, EventCode::kLeft);
        }
        backend.fanout.Evict(transaction, call, call.userId, ChannelOf(groupId));
    });
    return {};
}

// Pairs each request type with its handler. The handlers are local to this file, so one that is
// missing here cannot be reached.
constexpr Route kRoutes[] = {
    RouteOf<api::CreateGroup, CreateGroup>(),    RouteOf<api::ListGroups, ListGroups>(),
    RouteOf<api::ListUserGroups, UserGroups>(),  RouteOf<api::ListGroupUsers, GroupUsers>(),
    RouteOf<api::JoinGroup, JoinGroup>(),        RouteOf<api::AddGroupUser, AddUser>(),
    RouteOf<api::KickGroupUser, KickUser>(),     RouteOf<api::PromoteGroupUser, PromoteUser>(),
    RouteOf<api::DemoteGroupUser, DemoteUser>(), RouteOf<api::LeaveGroup, LeaveGroup>(),
};

}  // namespace

// The span points into the constant table above, which lives as long as the program.
std::span<const Route> GroupRoutes() { return kRoutes; }

}  // namespace zidu::server
