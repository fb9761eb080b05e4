/*
 * Turns group rows into API values and stores the messages of a group's channel. PostMessage
 * inserts a row and returns the message in the form Broadcast takes, and both work in the
 * transaction they are given. No state is kept here between calls.
 */
#include "server/backend/groups/groups.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include "protocol/backend/json.h"
#include "server/backend/accounts/tokens.h"
#include "server/backend/realtime/realtime.h"

namespace zidu::server {
namespace {

constexpr std::string_view kChannelPrefix = "3.";

}  // namespace

// Integer division drops the milliseconds: 1500 gives 1970-01-01T00:00:01Z.
std::string UtcText(std::int64_t ms) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                       std::chrono::sys_seconds(std::chrono::seconds(ms / 1000)));
}

std::string ChannelOf(const std::string& groupId) { return std::string(kChannelPrefix) + groupId; }

// "3.abc" gives "abc", while "2.abc" and a bare "3." both give an empty string.
std::string GroupOfChannel(std::string_view channelId) {
    return channelId.starts_with(kChannelPrefix)
               ? std::string(channelId.substr(kChannelPrefix.size()))
               : std::string();
}

// The offsets follow kGroupColumns, not the order of the fields here: the member count is the last
// column, so it is read at first + 10. A change to that column list has to be matched here.
api::Group GroupOf(const Row& row, size_t first) {
    return {.id = row.Text(first),
            .name = row.Text(first + 1),
            .description = row.Text(first + 2),
            .avatarUrl = row.Text(first + 3),
            .langTag = row.Text(first + 4),
            .metadata = row.Text(first + 5),
            .open = row.Int(first + 6) != 0,
            .edgeCount = row.Int(first + 10),
            .maxCount = row.Int(first + 7),
            .createTimeMs = row.Int(first + 8),
            .updateTimeMs = row.Int(first + 9)};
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
    // COUNT(*) without grouping yields one row even for an unknown group, so the result can be
    // dereferenced and is then 0.
    return transaction
        .QueryOne("SELECT COUNT(*) FROM group_members WHERE group_id = ? AND state < 3", {groupId})
        ->Int(0);
}

api::ChannelMessage PostMessage(Transaction& transaction, const std::string& groupId,
                                const std::string& senderId, int code, const std::string& content,
                                std::int64_t nowMs) {
    const std::string id = NewUuid();
    const auto sender = transaction.QueryOne("SELECT username FROM users WHERE id = ?", {senderId});
    // The name is copied into the message's row; a sender without a user row gets an empty one.
    const std::string userName = sender ? sender->Text(0) : "";
    transaction.Execute(
        "INSERT INTO group_messages (id, group_id, sender_id, username, code, content, create_ms) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, groupId, senderId, userName, std::int64_t{code}, content, nowMs});
    // The values stand in the order PostedMessage reads them, so a new message takes the same form
    // as a stored one.
    return PostedMessage(groupId,
                         Row({id, senderId, userName, std::int64_t{code}, content, nowMs}));
}

api::ChannelMessage PostedMessage(const std::string& groupId, const Row& row) {
    return {.channelId = ChannelOf(groupId),
            .code = row.Int(3),
            .content = row.Text(4),
            .createTime = UtcText(row.Int(5)),
            .groupId = groupId,
            .messageId = row.Text(0),
            .senderId = row.Text(1),
            .username = row.Text(2)};
}

void Broadcast(Transaction& transaction, Call& call, Fanout& fanout,
               const api::ChannelMessage& message) {
    // The encoded message is already JSON, so it goes in unquoted as an object.
    fanout.ToChannel(transaction, call, message.channelId,
                     R"({"channel_message":)" + api::Encode(message) + '}');
}

}  // namespace zidu::server
