#pragma once

#include <optional>
#include <string>

#include "protocol/backend/clans.h"
#include "server/backend/call.h"
#include "server/store/store.h"

namespace zidu::server {

class Fanout;

using api::GroupState;

// The codes of the messages that the server posts in a group's channel; a player's own message
// has code 0.
enum class EventCode : int {
    kJoined = 3,
    kAdded = 4,
    kLeft = 5,
    kKicked = 6,
    kPromoted = 7,
    kDemoted = 9,
};

// Every group has one persistent channel.
std::string ChannelOf(const std::string& groupId);
// The group of a channel id, or "" for one that is not a group's.
std::string GroupOfChannel(std::string_view channelId);

// From the columns of `kGroupColumns`, from `first` on.
inline constexpr std::string_view kGroupColumns =
    "g.id, g.name, g.description, g.avatar_url, g.lang_tag, g.metadata, g.open, g.max_count, "
    "g.create_ms, g.update_ms, (SELECT COUNT(*) FROM group_members c WHERE c.group_id = g.id "
    "AND c.state < 3)";
api::Group GroupOf(const Row& row, size_t first = 0);

// The user's state in the group, if any.
std::optional<GroupState> StateIn(Transaction& transaction, const std::string& groupId,
                                  const std::string& userId);
// The members that count towards its size: requests do not.
std::int64_t MemberCount(Transaction& transaction, const std::string& groupId);

// Writes a message to the group's channel and returns it as pushes carry it.
api::ChannelMessage PostMessage(Transaction& transaction, const std::string& groupId,
                                const std::string& senderId, int code, const std::string& content,
                                std::int64_t nowMs);
// A message as pushes and the history carry it, from the columns id, sender_id, username, code,
// content, create_ms.
api::ChannelMessage PostedMessage(const std::string& groupId, const Row& row);
// The push of a message to the channel's listeners, once the transaction has committed.
void Broadcast(Transaction& transaction, Call& call, Fanout& fanout,
               const api::ChannelMessage& message);

// UTC, in whole seconds, with its zone.
std::string UtcText(std::int64_t ms);

}  // namespace zidu::server
