#include <fmt/core.h>

#include "server/backend/groups/groups.h"
#include "server/backend/realtime/realtime.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

constexpr std::int64_t kMaxHistory = 100;
constexpr size_t kMaxContentBytes = 4 * 1024;

// Writing, reading and listening are for the group's members; requests have no voice yet.
std::string MemberGroupOf(Transaction& transaction, const std::string& channelId,
                          const std::string& userId) {
    std::string groupId = GroupOfChannel(channelId);
    const auto state = StateIn(transaction, groupId, userId);
    if (!state || *state == GroupState::kJoinRequest) {
        throw ApiError(api::Code::kPermissionDenied, "Only the clan's members may use its chat");
    }
    return groupId;
}

Json ChannelJson(const std::string& groupId) {
    return {{"id", ChannelOf(groupId)}, {"group_id", groupId}, {"type", 3}};
}

// {"target": group id, "type": 3, "persistence": true, "hidden": false}. Joining again changes
// nothing: a socket hears each message once, and the history is a call of its own.
Json JoinChannel(Backend& backend, Call& call) {
    const Json body = call.Body();
    const std::string groupId = TextField(body, "target", 64);
    if (IntField(body, "type", 3, 3) != 3) {
        throw ApiError(api::Code::kInvalidArgument, "Only clan channels exist");
    }
    std::int64_t position = 0;
    backend.store.Transact([&](Transaction& transaction) {
        MemberGroupOf(transaction, ChannelOf(groupId), call.userId);
        position = backend.fanout.Position(transaction);
    });
    call.then.push_back([&realtime = backend.realtime, socket = call.socket, groupId, position] {
        realtime.Listen(socket, ChannelOf(groupId), position);
    });
    return ChannelJson(groupId);
}

Json LeaveChannel(Backend& backend, Call& call) {
    const std::string channelId = TextField(call.Body(), "channel_id", 80);
    call.then.push_back([&realtime = backend.realtime, socket = call.socket, channelId] {
        realtime.Unlisten(socket, channelId);
    });
    return Json::object();
}

// A player's content is a JSON object, and only the server writes a "type" into one: it would
// pass for a notice of the server's.
Json SendMessage(Backend& backend, Call& call) {
    const Json body = call.Body();
    const std::string channelId = TextField(body, "channel_id", 80);
    const std::string content = TextField(body, "content", kMaxContentBytes);
    const Json parsed = Json::parse(content, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object() || parsed.contains("type")) {
        throw ApiError(api::Code::kInvalidArgument,
                       "A message's content is a JSON object without \"type\"");
    }
    Json message;
    backend.store.Transact([&](Transaction& transaction) {
        const std::string groupId = MemberGroupOf(transaction, channelId, call.userId);
        message = PostMessage(transaction, groupId, call.userId, 0, content, call.nowMs);
        Broadcast(transaction, call, backend.fanout, message);
    });
    return {{"channel_id", channelId},
            {"message_id", message["message_id"]},
            {"code", 0},
            {"username", message["username"]},
            {"create_time", message["create_time"]},
            {"persistent", true}};
}

// Its author may remove a message; the clan's leaders may also remove a join request.
Json RemoveMessage(Backend& backend, Call& call) {
    const Json body = call.Body();
    const std::string channelId = TextField(body, "channel_id", 80);
    const std::string messageId = TextField(body, "message_id", 64);
    backend.store.Transact([&](Transaction& transaction) {
        const std::string groupId = MemberGroupOf(transaction, channelId, call.userId);
        const auto message = transaction.QueryOne(
            "SELECT sender_id, content FROM group_messages WHERE id = ? AND group_id = ?",
            {messageId, groupId});
        if (!message) {
            throw ApiError(api::Code::kNotFound, "No such message");
        }
        const auto state = StateIn(transaction, groupId, call.userId);
        const bool isRequest = Json::parse(message->Text(1), nullptr, false).value("type", 0) == 10;
        const bool isLeader = state == GroupState::kSuperadmin || state == GroupState::kAdmin;
        if (message->Text(0) != call.userId && !(isRequest && isLeader)) {
            throw ApiError(api::Code::kPermissionDenied, "Only its author may remove a message");
        }
        transaction.Execute("DELETE FROM group_messages WHERE id = ?", {messageId});
    });
    return {{"channel_id", channelId}, {"message_id", messageId}};
}

// The newest first, events included.
Json ListMessages(Backend& backend, Call& call) {
    const std::string channelId = call.captures.at(0);
    const std::int64_t limit = QueryNumber(call, "limit", 25, 1, kMaxHistory);
    Json messages = Json::array();
    backend.store.Read([&](Transaction& transaction) {
        const std::string groupId = MemberGroupOf(transaction, channelId, call.userId);
        for (const Row& row : transaction.Query(
                 "SELECT id, sender_id, username, code, content, create_ms FROM group_messages "
                 "WHERE group_id = ? ORDER BY seq DESC LIMIT ?",
                 {groupId, limit})) {
            Json message = PostedMessage(groupId, row);
            messages.push_back(std::move(message));
        }
    });
    return {{"messages", messages}};
}

constexpr Route kRoutes[] = {
    {"GET", "/v1/channel/{}", true, ListMessages},
};

constexpr SocketRoute kSocketRoutes[] = {
    {"channel_join", JoinChannel},
    {"channel_leave", LeaveChannel},
    {"channel_message_send", SendMessage},
    {"channel_message_remove", RemoveMessage},
};

}  // namespace

std::span<const Route> ChatRoutes() { return kRoutes; }
std::span<const SocketRoute> ChatSocketRoutes() { return kSocketRoutes; }

}  // namespace zidu::server
