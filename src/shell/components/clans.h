#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/backend/clans.h"
#include "shell/component.h"
#include "shell/components/backend.h"

// The clans: one core entity per group that the device knows of, found by its id. Names such as
// `Clan` and `Province` are common words, hence the namespace.
namespace zidu::clan {

// The member states of a group, as the server keeps them; NoClan is the game's own.
enum class RolesEnum { Superadmin = 0, Admin = 1, Member = 2, JoinRequest = 3, NoClan = 4 };

// The clan record, as the last listing gave it.
struct Clan : CoreComponent<> {
    std::string clanId;  // the server's group id
    static constexpr std::tuple kPrimaryKeys{&Clan::clanId};
};
struct BackendClanEntity : CoreComponent<> {
    api::Group value;  // named without the game's prefix
};
struct ClanBadge : CoreComponent<AnyAdded> {
    std::string value;  // an index into the badge pictures, as decimal text
};
struct OpenClan : CoreComponent<> {};
struct ClanCapacity : CoreComponent<> {
    std::int32_t value = 0;
};
struct ClanName : CoreComponent<> {
    std::string value;  // without the game's prefix
};
struct ClanDescription : CoreComponent<AnyAdded> {
    std::string value;
};
struct ClanMemberCount : CoreComponent<> {
    std::int32_t value = 0;
};
struct Province : CoreComponent<> {
    std::string value;  // "00" to "30", or ""
};
struct ClanMetaData : CoreComponent<> {
    std::string value;  // JSON text, kept as the server holds it
};

// The player's own clan; at most one, since the server allows one membership.
struct MyClan : CoreComponent<Unique, AnyAdded, AnyRemoved> {};
// On a clan that the player asked to join.
struct BackendPendingJoinClan : CoreComponent<> {};
// While the clans page shows.
struct OpenClanPage : CoreComponent<Unique> {};
// On the player's clan: its member list is wanted.
struct RequestLoadClanMembers : CoreComponent<> {};

struct RequestLoadMyClan : CoreComponent<> {};  // ended by its reader
struct RequestJoinGroup : CoreComponent<DestroyAtCleanup> {
    std::string value;  // the group id
};
struct ResultJoinGroup : CoreComponent<DestroyAtCleanup> {};
struct RequestLeaveGroup : CoreComponent<DestroyAtCleanup> {};
struct ResultLeaveGroup : CoreComponent<DestroyAtCleanup> {};

// The joined chat channel, both on one holder: the first starts the history and goes as soon as
// the clan does, the second goes once the server has left it.
struct JoinedChatClan : CoreComponent<Unique> {
    api::Channel value;
};
struct BackendClanChat : CoreComponent<Unique> {
    api::Channel value;
};

// The kinds of a chat message: the channel's code, or the server's "type" in its content.
enum class ClanMessageType {
    ChatMessage = 0,
    ChatUpdate = 1,
    ChatRemove = 2,
    JoinedGroup = 3,
    AddedToGroup = 4,
    LeftGroup = 5,
    KickedFromGroup = 6,
    PromotedInGroup = 7,
    BannedInGroup = 8,
    DemotedInGroup = 9,
    RequestJoinClan = 10,
};

struct MessageContent {
    int type = 0;
    std::string message;  // the content as JSON text: {"message": text} for a chat text
};

// A chat message of the player's clan, listed or live: one entity each.
struct ClanMessage : CoreComponent<> {};
struct BackendSenderId : CoreComponent<> {
    std::string value;
};
struct ClanMessageDate : CoreComponent<> {
    std::string value;  // UTC, with its zone
};
struct BackendMessageId : CoreComponent<> {
    std::string value;
};
struct ClanMessageContent : CoreComponent<> {
    MessageContent value;
};
struct BackendAvatar : CoreComponent<> {
    std::string value;  // the sender's profile JSON; "" when unknown
};
// The text to show: the player's words, literal, with bad words wrapped in our own marks.
struct ClanTextMessage : CoreComponent<> {
    std::string value;
};
struct MyClanMessage : CoreComponent<> {};
// Which came first among messages of one second, the server's finest time.
struct ClanMessageArrival : CoreComponent<> {
    std::uint64_t value = 0;
};
struct BadWord : CoreComponent<> {};
// The message's view removes itself, and the entity goes at the end of the frame.
struct LegacyDestroyed : CoreComponent<DestroyAtCleanup> {};

struct RequestListChannelMessages : CoreComponent<DestroyAtCleanup> {
    std::string groupId;
};
struct ResultListChannelMessages : CoreComponent<DestroyAtCleanup> {
    std::string channelId;                      // the channel that was asked
    std::vector<api::ChannelMessage> messages;  // newest first
};
struct RequestSendMessage : CoreComponent<RemoveAtCleanup> {
    std::string groupId;
};
struct RequestRemoveClanMessage : CoreComponent<RemoveAtCleanup> {};

// A paid creation form's values, then the creation request: both carry the clan record's
// ClanName, ClanDescription, OpenClan, ClanRequiredLevel, ClanBadge and Province.
struct SuccessPayForCreateClan : CoreComponent<DestroyAtCleanup> {};
struct RequestCreateClan : CoreComponent<DestroyAtCleanup> {};
struct ClanRequiredLevel : CoreComponent<> {
    std::string value;  // the chosen label's text, never enforced
};
// From the buy press until the clan is made or the attempt has failed: presses in between do
// nothing, so a clan is paid and made once.
struct ClanCreationUnderWay : CoreComponent<Unique, AnyAdded, AnyRemoved> {};

// A member of a clan: one entity per clan and user, for the player's clan and a viewed one.
struct ClanMember : CoreComponent<> {};
struct State : CoreComponent<> {
    RolesEnum value = RolesEnum::Member;
};
struct BackendUser : CoreComponent<> {
    api::User value;  // its id is the member's identity
};
struct ClanId : CoreComponent<> {
    std::string value;  // the clan it was loaded for
};
struct ClanMemberOnline : CoreComponent<> {};
struct ClanMemberStatistics : CoreComponent<> {
    std::int32_t value = 0;
};
struct MyClanMember : CoreComponent<> {};
struct SelfClanMember : CoreComponent<Unique> {};
// The member whose row was tapped last, and the message likewise: their tooltips are the open
// ones. A hide-all closes every tooltip and keeps both marks.
struct ClickedClanMember : CoreComponent<Unique> {};
struct ClickedClanMemberMessage : CoreComponent<Unique> {};
struct HideAllClanTooltips : CoreComponent<DestroyAtCleanup> {};
// The users whose scores are wanted.
struct RequestLoadClanMembersStatistics : CoreComponent<DestroyAtCleanup> {
    std::vector<std::string> values;
};
// On the player's clan: its member list changed on the server.
struct RefreshClanMembers : CoreComponent<RemoveAtCleanup> {};
// On the player's clan: its member loads, numbered as sent. Answers may come back in any order,
// and one read before a leader's step would undo that step, so only the newest answer sent after
// the last step is applied.
struct ClanMemberLoads : CoreComponent<> {
    std::uint32_t sent = 0;
    std::uint32_t applied = 0;
    std::uint32_t firstAfterStep = 0;
};

// A leader's steps, on a member (or, for accept and deny, on a join request's message).
struct RequestPromoteGroupUser : CoreComponent<RemoveAtCleanup> {};
struct RequestDemoteGroupUser : CoreComponent<RemoveAtCleanup> {};
struct RequestKickGroupUser : CoreComponent<RemoveAtCleanup> {};
struct RequestAddUserToGroup : CoreComponent<RemoveAtCleanup> {};
struct ResultAddUserToGroup : CoreComponent<DestroyAtCleanup> {
    std::string userId;
};
struct ResultKickMember : CoreComponent<DestroyAtCleanup> {
    std::string userId;
};
// On a join request's message once it was accepted or denied: its buttons are spent.
struct JoinRequestResolved : CoreComponent<> {};

// Suggestions and search: the clans listed, in the server's order, for the lists to show.
struct RequestSuggestedClan : CoreComponent<DestroyAtCleanup> {};
struct ResultSuggestedClan : CoreComponent<DestroyAtCleanup> {
    std::vector<api::Group> value;
};
struct RequestGetGroupsByName : CoreComponent<DestroyAtCleanup> {
    std::string value;  // as typed
};
struct ResultGetGroupsByName : CoreComponent<DestroyAtCleanup> {
    std::vector<api::Group> value;
};
// The clan lists' rows, each a clan id, in the order shown.
struct SuggestedClans : CoreComponent<Unique, AnyAdded> {
    std::vector<std::string> values;
};
struct SearchedClans : CoreComponent<Unique, AnyAdded> {
    std::vector<std::string> values;
};
// While the clans' loading view shows: a search or a creation is waiting for the server.
struct ClanLoadingShown : CoreComponent<Unique> {};

// On the clan whose info panel is open.
struct ViewClanInfo : CoreComponent<Unique, AnyAdded, AnyRemoved> {};
// On that clan once its members are there.
struct ClanMemberLoaded : CoreComponent<RemoveAtCleanup> {};

}  // namespace zidu::clan
