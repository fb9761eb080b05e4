#include <fmt/core.h>

#include "protocol/backend/clans.h"
#include "protocol/backend/json.h"
#include "server/backend/accounts/tokens.h"
#include "server/backend/groups/groups.h"
#include "server/backend/realtime/realtime.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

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

api::Channel JoinChannel(Backend& backend, Call& call, api::JoinChannel& request) {
    const std::string& groupId = request.target;
    std::int64_t position = 0;
    backend.store.Transact([&](Transaction& transaction) {
        // Before the right is read: an eviction that the check does not see yet comes after it,
        // and the socket is turned away from the channel when it has been delivered already.
        position = backend.fanout.Position(transaction);
        MemberGroupOf(transaction, ChannelOf(groupId), call.userId);
    });
    call.then.push_back([&realtime = backend.realtime, socket = call.socket, groupId, position] {
        realtime.Listen(socket, ChannelOf(groupId), position);
    });
    return {.id = ChannelOf(groupId), .groupId = groupId};
}

api::Nothing LeaveChannel(Backend& backend, Call& call, api::LeaveChannel& request) {
    call.then.push_back([&realtime = backend.realtime, socket = call.socket,
                         channelId = request.channelId] { realtime.Unlisten(socket, channelId); });
    return {};
}

// Whether a text is one JSON object whose own members hold no "type", read without building it.
class PlayerContent final : public nlohmann::json_sax<Json> {
public:
    static bool Valid(std::string_view text) {
        PlayerContent reader;
        return Json::sax_parse(text, &reader, Json::input_format_t::json, /*strict=*/true) &&
               reader.object_;
    }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override {
        object_ = object_ || depth_ == 0;
        return Open();
    }
    bool key(string_t& name) override { return depth_ != 1 || name != "type"; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // Anything but an object at the top is refused.
    bool Value() const { return depth_ > 0; }
    bool Open() {
        if (depth_ == 0 && !object_) {
            return false;
        }
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool object_ = false;
};

// A player's content is a JSON object, and only the server writes a "type" into one: it would
// pass for a notice of the server's.
api::SentMessage SendMessage(Backend& backend, Call& call, api::SendChannelMessage& request) {
    const std::string& channelId = request.channelId;
    const std::string& content = request.content;
    if (!PlayerContent::Valid(content)) {
        throw ApiError(api::Code::kInvalidArgument,
                       "A message's content is a JSON object without \"type\"");
    }
    const std::string groupId = GroupOfChannel(channelId);
    const std::string messageId = NewUuid();
    std::string userName;
    backend.store.Transact([&](Transaction& transaction) {
        // The sender's right, their name and the message, in one statement: the write of every
        // chat message is on the way to its delivery.
        const auto posted = transaction.QueryOne(
            "INSERT INTO group_messages (id, group_id, sender_id, username, code, content, "
            "create_ms) SELECT ?, m.group_id, m.user_id, u.username, 0, ?, CAST(? AS BIGINT) FROM "
            "group_members m JOIN users u ON u.id = m.user_id WHERE m.group_id = ? AND "
            "m.user_id = ? AND m.state < 3 RETURNING username",
            {messageId, content, call.nowMs, groupId, call.userId});
        if (!posted) {
            throw ApiError(api::Code::kPermissionDenied,
                           "Only the clan's members may use its chat");
        }
        userName = posted->Text(0);
        Broadcast(transaction, call, backend.fanout,
                  PostedMessage(groupId, Row({messageId, call.userId, userName, std::int64_t{0},
                                              content, call.nowMs})));
    });
    return {.channelId = channelId,
            .messageId = messageId,
            .username = userName,
            .createTime = UtcText(call.nowMs)};
}

// Its author may remove a message; the clan's leaders may also remove a join request.
api::RemovedMessage RemoveMessage(Backend& backend, Call& call,
                                  api::RemoveChannelMessage& request) {
    const std::string& channelId = request.channelId;
    const std::string& messageId = request.messageId;
    backend.store.Transact([&](Transaction& transaction) {
        const std::string groupId = MemberGroupOf(transaction, channelId, call.userId);
        const auto message = transaction.QueryOne(
            "SELECT sender_id, content FROM group_messages WHERE id = ? AND group_id = ?",
            {messageId, groupId});
        if (!message) {
            throw ApiError(api::Code::kNotFound, "No such message");
        }
        const auto state = StateIn(transaction, groupId, call.userId);
        const bool isRequest =
            api::DecodeText<api::NoticeContent>(message->Text(1)).type == api::kJoinRequestNotice;
        const bool isLeader = state == GroupState::kSuperadmin || state == GroupState::kAdmin;
        if (message->Text(0) != call.userId && !(isRequest && isLeader)) {
            throw ApiError(api::Code::kPermissionDenied, "Only its author may remove a message");
        }
        transaction.Execute("DELETE FROM group_messages WHERE id = ?", {messageId});
    });
    return {.channelId = channelId, .messageId = messageId};
}

// The newest first, events included.
api::ChannelMessages ListMessages(Backend& backend, Call& call, api::ListChannelMessages& request) {
    api::ChannelMessages listed;
    backend.store.Read([&](Transaction& transaction) {
        const std::string groupId = MemberGroupOf(transaction, request.channelId, call.userId);
        for (const Row& row : transaction.Query(
                 "SELECT id, sender_id, username, code, content, create_ms FROM group_messages "
                 "WHERE group_id = ? ORDER BY seq DESC LIMIT ?",
                 {groupId, request.limit})) {
            listed.messages.push_back(PostedMessage(groupId, row));
        }
    });
    return listed;
}

constexpr Route kRoutes[] = {
    RouteOf<api::ListChannelMessages, ListMessages>(),
};

constexpr SocketRoute kSocketRoutes[] = {
    SocketRouteOf<api::JoinChannel, JoinChannel>(),
    SocketRouteOf<api::LeaveChannel, LeaveChannel>(),
    SocketRouteOf<api::SendChannelMessage, SendMessage>(),
    SocketRouteOf<api::RemoveChannelMessage, RemoveMessage>(),
};

}  // namespace

std::span<const Route> ChatRoutes() { return kRoutes; }
std::span<const SocketRoute> ChatSocketRoutes() { return kSocketRoutes; }

}  // namespace zidu::server
