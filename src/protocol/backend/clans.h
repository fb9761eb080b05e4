#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/backend/accounts.h"

// The clans, the server's groups, and their chat. A group's name is the game's prefix, up to its
// first "_", and the name that players see. The chat is a group's one channel; its calls go over
// the signed-in player's socket, but for the history.
namespace zidu::api {

// What a clan may hold. Its shown name and its description are counted in UTF-16 units, as the
// game counts them.
inline constexpr int kMaxClanNameUnits = 20;
inline constexpr int kMaxClanDescriptionUnits = 250;
inline constexpr int kMaxClanMembers = 50;
// The prefix and the shown name; and a UTF-16 unit takes at most 4 bytes of UTF-8.
inline constexpr int kMaxGroupNameBytes = 128;
inline constexpr int kMaxClanDescriptionBytes = 4 * kMaxClanDescriptionUnits;
inline constexpr int kMaxBadgeBytes = 1024;   // the badge, kept as the group's avatar URL
inline constexpr int kMaxLanguageBytes = 32;  // the province, kept as the group's language tag
inline constexpr int kMaxGroupsPerRead = 100;
inline constexpr int kMaxGroupIdBytes = 64;
inline constexpr int kMaxGroupUserIdBytes = 64;
inline constexpr int kMaxChannelIdBytes = 80;
inline constexpr int kMaxMessageIdBytes = 64;
inline constexpr int kMaxMessageBytes = 4 * 1024;
inline constexpr int kMaxMessagesPerRead = 100;

// The length of UTF-8 text in UTF-16 units: a character beyond the basic plane counts twice.
constexpr size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

// Whether a group's name and description are what a clan may have: a name whose shown part, after
// the first "_", is at most kMaxClanNameUnits long, and a description of at most
// kMaxClanDescriptionUnits. The game's form asks more of a name.
constexpr bool FitsAClan(std::string_view name, std::string_view description) {
    const size_t prefix = name.find('_');
    const std::string_view shown =
        prefix == std::string_view::npos ? name : name.substr(prefix + 1);
    return !name.empty() && Utf16Length(shown) <= kMaxClanNameUnits &&
           Utf16Length(description) <= kMaxClanDescriptionUnits;
}

// Throws the Refusal of a name or a description that FitsAClan refuses, in the same words at
// either end.
inline void RequireClanTexts(std::string_view name, std::string_view description) {
    if (!FitsAClan(name, description)) {
        throw Refusal(Code::kInvalidArgument,
                      fmt::format("A clan needs a name of at most {} characters, and a description "
                                  "of at most {}",
                                  kMaxClanNameUnits, kMaxClanDescriptionUnits));
    }
}

// The code of the live notification that tells a removed member, and its content.
inline constexpr int kKickedNotification = 1001;
struct Kicked {
    std::string groupId;
};
inline auto LayoutOf(Kicked& m) { return Layout(Member("group_id", m.groupId)); }

// A member's state in a group; a lower one has more rights. A request counts towards nothing.
enum class GroupState : std::int64_t { kSuperadmin = 0, kAdmin = 1, kMember = 2, kJoinRequest = 3 };

// The badge and the province are texts of the game's own; the metadata is JSON text, written by a
// server function. `edgeCount` is the members, requests aside.
struct Group {
    std::string id;
    std::string name;
    std::string description;
    std::string avatarUrl;
    std::string langTag;
    std::string metadata;
    bool open = false;
    std::int64_t edgeCount = 0;
    std::int64_t maxCount = 0;
    std::int64_t createTimeMs = 0;
    std::int64_t updateTimeMs = 0;
};
inline auto LayoutOf(Group& m) {
    return Layout(Member("id", m.id), Member("name", m.name), Member("description", m.description),
                  Member("avatar_url", m.avatarUrl), Member("lang_tag", m.langTag),
                  Member("metadata", m.metadata), Member("open", m.open),
                  Member("edge_count", m.edgeCount), Member("max_count", m.maxCount),
                  Member("create_time_ms", m.createTimeMs),
                  Member("update_time_ms", m.updateTimeMs));
}

// Listings come whole: their cursor is always "".
struct Groups {
    std::vector<Group> groups;
    std::string cursor;
};
inline auto LayoutOf(Groups& m) {
    return Layout(Member("groups", m.groups), OptionalMember("cursor", m.cursor));
}

// `state` is a GroupState.
struct UserGroup {
    Group group;
    std::int64_t state = 0;
};
inline auto LayoutOf(UserGroup& m) {
    return Layout(Member("group", m.group), Member("state", m.state));
}

struct UserGroups {
    std::vector<UserGroup> userGroups;  // the closest state first
    std::string cursor;
};
inline auto LayoutOf(UserGroups& m) {
    return Layout(Member("user_groups", m.userGroups), OptionalMember("cursor", m.cursor));
}

struct GroupUser {
    User user;
    std::int64_t state = 0;
};
inline auto LayoutOf(GroupUser& m) {
    return Layout(Member("user", m.user), Member("state", m.state));
}

struct GroupUsers {
    std::vector<GroupUser> groupUsers;  // the closest state first
    std::string cursor;
};
inline auto LayoutOf(GroupUsers& m) {
    return Layout(Member("group_users", m.groupUsers), OptionalMember("cursor", m.cursor));
}

// The founder is the session's user, the group's superadmin. A name or a description that
// RequireClanTexts refuses is refused.
struct CreateGroup {
    static constexpr Declared kCall{Method::kPost, "/v1/group"};
    using Answer = Group;
    std::string name;
    std::string description;
    std::string avatarUrl;
    std::string langTag;
    bool open = false;
    std::int64_t maxCount = 0;
};
inline auto LayoutOf(CreateGroup& m) {
    return Layout(Member("name", m.name, UpTo(kMaxGroupNameBytes)),
                  OptionalMember("description", m.description, UpTo(kMaxClanDescriptionBytes)),
                  OptionalMember("avatar_url", m.avatarUrl, UpTo(kMaxBadgeBytes)),
                  OptionalMember("lang_tag", m.langTag, UpTo(kMaxLanguageBytes)),
                  OptionalMember("open", m.open),
                  Member("max_count", m.maxCount, {1, kMaxClanMembers}));
}

// The groups of that name, or, with a final "%", of names that start so; in byte order.
struct ListGroups {
    static constexpr Declared kCall{Method::kGet, "/v1/group"};
    using Answer = Groups;
    std::string name;
    std::int64_t limit = 10;
};
inline auto LayoutOf(ListGroups& m) {
    return Layout(Parameter("name", m.name, UpTo(kMaxGroupNameBytes + 1)),
                  Parameter("limit", m.limit, {1, kMaxGroupsPerRead}));
}

// A player's groups, with the player's state in each.
struct ListUserGroups {
    static constexpr Declared kCall{Method::kGet, "/v1/user/{}/group"};
    using Answer = UserGroups;
    std::string userId;
    std::int64_t limit = kMaxGroupsPerRead;
};
inline auto LayoutOf(ListUserGroups& m) {
    return Layout(Segment("user", m.userId), Parameter("limit", m.limit, {1, kMaxGroupsPerRead}));
}

// A group's members and requests, for anyone: players see a clan's members before they ask.
struct ListGroupUsers {
    static constexpr Declared kCall{Method::kGet, "/v1/group/{}/user"};
    using Answer = GroupUsers;
    std::string groupId;
    std::int64_t limit = kMaxGroupsPerRead;
};
inline auto LayoutOf(ListGroupUsers& m) {
    return Layout(Segment("group", m.groupId), Parameter("limit", m.limit, {1, kMaxGroupsPerRead}));
}

// An open group takes the player in, a closed one files a request; asking again changes nothing.
struct JoinGroup {
    static constexpr Declared kCall{Method::kPost, "/v1/group/{}/join"};
    using Answer = Nothing;
    std::string groupId;
};
inline auto LayoutOf(JoinGroup& m) { return Layout(Segment("group", m.groupId)); }

// The last superadmin leaves no members behind; the last member takes the group along.
struct LeaveGroup {
    static constexpr Declared kCall{Method::kPost, "/v1/group/{}/leave"};
    using Answer = Nothing;
    std::string groupId;
};
inline auto LayoutOf(LeaveGroup& m) { return Layout(Segment("group", m.groupId)); }

// A leader's step on one player of the group, which the path of each kind names.
struct GroupUserStep {
    std::string groupId;
    std::vector<std::string> userIds;  // the one player
};
inline auto LayoutOf(GroupUserStep& m) {
    return Layout(Segment("group", m.groupId),
                  Parameter("user_ids", m.userIds, {1, 1}, {1, kMaxGroupUserIdBytes}));
}

// Accepts a request.
struct AddGroupUser : GroupUserStep {
    static constexpr Declared kCall{Method::kPost, "/v1/group/{}/add"};
    using Answer = Nothing;
};
// Removes a member, or denies a request; leaders cannot be removed.
struct KickGroupUser : GroupUserStep {
    static constexpr Declared kCall{Method::kPost, "/v1/group/{}/kick"};
    using Answer = Nothing;
};
// One rank up: a member to admin by a leader, an admin to superadmin by a superadmin.
struct PromoteGroupUser : GroupUserStep {
    static constexpr Declared kCall{Method::kPost, "/v1/group/{}/promote"};
    using Answer = Nothing;
};
// One rank down, the same way; a leader may step down.
struct DemoteGroupUser : GroupUserStep {
    static constexpr Declared kCall{Method::kPost, "/v1/group/{}/demote"};
    using Answer = Nothing;
};

// A message of a group's channel, as its history and its pushes give it: a player's own words
// have code 0, and the server's notices of members the codes of their change. The content is
// JSON text; `createTime` UTC in whole seconds, with its zone.
struct ChannelMessage {
    std::string channelId;
    std::int64_t code = 0;
    std::string content;
    std::string createTime;
    std::string groupId;
    std::string messageId;
    bool persistent = true;
    std::string senderId;
    std::string username;
};
inline auto LayoutOf(ChannelMessage& m) {
    return Layout(Member("channel_id", m.channelId), Member("code", m.code),
                  Member("content", m.content), Member("create_time", m.createTime),
                  Member("group_id", m.groupId), Member("message_id", m.messageId),
                  Member("persistent", m.persistent), Member("sender_id", m.senderId),
                  Member("username", m.username));
}

struct ChannelMessages {
    std::vector<ChannelMessage> messages;  // the newest first
};
inline auto LayoutOf(ChannelMessages& m) { return Layout(Member("messages", m.messages)); }

// For the group's members alone; requests have no voice yet.
struct ListChannelMessages {
    static constexpr Declared kCall{Method::kGet, "/v1/channel/{}"};
    using Answer = ChannelMessages;
    std::string channelId;
    std::int64_t limit = 25;
};
inline auto LayoutOf(ListChannelMessages& m) {
    return Layout(Segment("channel", m.channelId),
                  Parameter("limit", m.limit, {1, kMaxMessagesPerRead}));
}

// The channel of a group: `type` is always kGroupChannel.
inline constexpr std::int64_t kGroupChannel = 3;

struct Channel {
    std::string id;
    std::string groupId;
    std::int64_t type = kGroupChannel;
};
inline auto LayoutOf(Channel& m) {
    return Layout(Member("id", m.id), Member("group_id", m.groupId), Member("type", m.type));
}

// The socket hears the channel from the join on, each message once however often it joins;
// the history is a call of its own. `target` is the group's id; the server keeps every message,
// and the persistence and the hiding are the game's words for that.
struct JoinChannel {
    static constexpr OverSocket kCall{"channel_join"};
    using Answer = Channel;
    std::string target;
    std::int64_t type = kGroupChannel;
    bool persistence = true;
    bool hidden = false;
};
inline auto LayoutOf(JoinChannel& m) {
    return Layout(Member("target", m.target, UpTo(kMaxGroupIdBytes)),
                  Member("type", m.type, {kGroupChannel, kGroupChannel}),
                  OptionalMember("persistence", m.persistence), OptionalMember("hidden", m.hidden));
}

struct LeaveChannel {
    static constexpr OverSocket kCall{"channel_leave"};
    using Answer = Nothing;
    std::string channelId;
};
inline auto LayoutOf(LeaveChannel& m) {
    return Layout(Member("channel_id", m.channelId, UpTo(kMaxChannelIdBytes)));
}

// What a sent message became.
struct SentMessage {
    std::string channelId;
    std::string messageId;
    std::int64_t code = 0;
    std::string username;
    std::string createTime;
    bool persistent = true;
};
inline auto LayoutOf(SentMessage& m) {
    return Layout(Member("channel_id", m.channelId), Member("message_id", m.messageId),
                  Member("code", m.code), Member("username", m.username),
                  Member("create_time", m.createTime), Member("persistent", m.persistent));
}

// The content is a JSON object whose own members hold no "type": only the server writes one.
struct SendChannelMessage {
    static constexpr OverSocket kCall{"channel_message_send"};
    using Answer = SentMessage;
    std::string channelId;
    std::string content;
};
inline auto LayoutOf(SendChannelMessage& m) {
    return Layout(Member("channel_id", m.channelId, UpTo(kMaxChannelIdBytes)),
                  Member("content", m.content, UpTo(kMaxMessageBytes)));
}

struct RemovedMessage {
    std::string channelId;
    std::string messageId;
};
inline auto LayoutOf(RemovedMessage& m) {
    return Layout(Member("channel_id", m.channelId), Member("message_id", m.messageId));
}

// By its author; a join request's also by the clan's leaders.
struct RemoveChannelMessage {
    static constexpr OverSocket kCall{"channel_message_remove"};
    using Answer = RemovedMessage;
    std::string channelId;
    std::string messageId;
};
inline auto LayoutOf(RemoveChannelMessage& m) {
    return Layout(Member("channel_id", m.channelId, UpTo(kMaxChannelIdBytes)),
                  Member("message_id", m.messageId, UpTo(kMaxMessageIdBytes)));
}

// What the server writes into a channel message's content for its notices of members, as
// {"type":10} for a join request; a player's own words hold no type, and -1 is none either.
struct NoticeContent {
    std::optional<std::int64_t> type;
};
inline auto LayoutOf(NoticeContent& m) { return Layout(OptionalMember("type", m.type)); }
inline constexpr std::int64_t kJoinRequestNotice = 10;

// A clan's metadata, as its founder writes it: the level that it asks of players, as text.
struct ClanMetadata {
    std::string requiredLevel;
};
inline auto LayoutOf(ClanMetadata& m) { return Layout(Member("requiredLevel", m.requiredLevel)); }

}  // namespace zidu::api
