#include "server/backend/groups/groups.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include "server/backend/accounts/tokens.h"
#include "server/backend/realtime/realtime.h"

namespace zidu::server {
namespace {

constexpr std::string_view kChannelPrefix = "3.";

// A text as a JSON string, quotes included.
std::string Quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string UtcText(std::int64_t ms) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                       std::chrono::sys_seconds(std::chrono::seconds(ms / 1000)));
}

std::string ChannelOf(const std::string& groupId) { return std::string(kChannelPrefix) + groupId; }

std::string GroupOfChannel(std::string_view channelId) {
    return channelId.starts_with(kChannelPrefix)
               ? std::string(channelId.substr(kChannelPrefix.size()))
               : std::string();
}

Json GroupJson(const Row& row, size_t first) {
    return {{"id", row.Text(first)},
            {"name", row.Text(first + 1)},
            {"description", row.Text(first + 2)},
            {"avatar_url", row.Text(first + 3)},
            {"lang_tag", row.Text(first + 4)},
            {"metadata", row.Text(first + 5)},
            {"open", row.Int(first + 6) != 0},
            {"max_count", row.Int(first + 7)},
            {"create_time_ms", row.Int(first + 8)},
            {"update_time_ms", row.Int(first + 9)},
            {"edge_count", row.Int(first + 10)}};
}

std::optional<GroupState> StateIn(Transaction& transaction, const std::string& groupId,
                                  const std::string& userId) {
    const auto row = transaction.QueryOne(
        "SELECT state FROM group_members WHERE group_id = ? AND user_id = ?", {groupId, userId});
    if (!row) {
        return std::nullopt;
    }
    return static_cast<GroupState>(row->Int(0));
}

std::int64_t MemberCount(Transaction& transaction, const std::string& groupId) {
    return transaction
        .QueryOne("SELECT COUNT(*) FROM group_members WHERE group_id = ? AND state < 3", {groupId})
        ->Int(0);
}

Json PostMessage(Transaction& transaction, const std::string& groupId, const std::string& senderId,
                 int code, const std::string& content, std::int64_t nowMs) {
    const std::string id = NewUuid();
    const auto sender = transaction.QueryOne("SELECT username FROM users WHERE id = ?", {senderId});
    const std::string userName = sender ? sender->Text(0) : "";
    transaction.Execute(
        "INSERT INTO group_messages (id, group_id, sender_id, username, code, content, create_ms) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, groupId, senderId, userName, std::int64_t{code}, content, nowMs});
    return PostedMessage(groupId,
                         Row({id, senderId, userName, std::int64_t{code}, content, nowMs}));
}

Json PostedMessage(const std::string& groupId, const Row& row) {
    return {{"message_id", row.Text(0)}, {"channel_id", ChannelOf(groupId)},
            {"group_id", groupId},       {"sender_id", row.Text(1)},
            {"username", row.Text(2)},   {"code", row.Int(3)},
            {"content", row.Text(4)},    {"create_time", UtcText(row.Int(5))},
            {"persistent", true}};
}

std::string ChannelPush(const std::string& groupId, const std::string& messageId,
                        const std::string& senderId, const std::string& userName, int code,
                        const std::string& content, std::int64_t createMs) {
    // The members of PostedMessage, in its order.
    return fmt::format(
        R"({{"channel_message":{{"channel_id":{},"code":{},"content":{},"create_time":"{}",)"
        R"("group_id":{},"message_id":{},"persistent":true,"sender_id":{},"username":{}}}}})",
        Quoted(ChannelOf(groupId)), code, Quoted(content), UtcText(createMs), Quoted(groupId),
        Quoted(messageId), Quoted(senderId), Quoted(userName));
}

void Broadcast(Transaction& transaction, Call& call, Fanout& fanout, const Json& message) {
    fanout.ToChannel(transaction, call, message["channel_id"].get<std::string>(),
                     Json{{"channel_message", message}}.dump());
}

}  // namespace zidu::server
