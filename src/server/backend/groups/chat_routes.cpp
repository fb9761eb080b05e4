#include <fmt/core.h>

#include "server/backend/accounts/tokens.h"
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
        // Before the right is read: an eviction that the check does not see yet comes after it,
        // and the socket is turned away from the channel when it has been delivered already.
        position = backend.fanout.Position(transaction);
        MemberGroupOf(transaction, ChannelOf(groupId), call.userId);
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
Json SendMessage(Backend& backend, Call& call) {
    const Json body = call.Body();
    const std::string channelId = TextField(body, "channel_id", 80);
    const std::string content = TextField(body, "content", kMaxContentBytes);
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
        backend.fanout.ToChannel(
            transaction, call, channelId,
            ChannelPush(groupId, messageId, call.userId, userName, 0, content, call.nowMs));
    });
    return {{"channel_id", channelId},
            {"message_id", messageId},
            {"code", 0},
            {"username", userName},
            {"create_time", UtcText(call.nowMs)},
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
