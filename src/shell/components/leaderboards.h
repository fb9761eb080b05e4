#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/component.h"
#include "shell/config/leaderboard_config.h"
#include "shell/services/boards.h"

namespace zidu {

// A board to list, on an entity of its own.
struct RequestLeaderboard : CoreComponent<DestroyAtCleanup> {
    LeaderboardConfigInstance value;
};
// Closes every entry's tooltip.
struct HideAllLeaderboardTooltips : CoreComponent<AnyAdded, DestroyAtCleanup> {};
// Starts the check of the periods that ended while the game was closed.
struct CheckInitialLeaderboardExpiry : CoreComponent<DestroyAtCleanup> {};

// Requests to remember or forget a board's period end (Unix seconds as text) in the save file.
struct SaveLeaderboardExpiryOnPrefs : CoreComponent<> {
    std::string leaderboardName;
    std::string expiryTime;
};
struct DeleteLeaderboardExpiryFromPrefs : CoreComponent<> {
    std::string leaderboardName;
    // When given, the board is forgotten only while this is its remembered period end: a
    // listing may since have remembered the running period.
    std::string onlyExpiry;
};
// Prizes of ended periods waiting for the prize popup: the player's record there and its board,
// in the order in which they were found.
struct LeaderboardRewardPopUpCache : CoreComponent<Unique> {
    std::vector<std::pair<BoardRecordRef, std::string>> value;
};

// One per board: the end of its current period, Unix seconds as text.
struct CurrentLeaderboardExpiryTime : CoreComponent<> {
    std::string leaderboardName;
    std::string expiryTime;
    static constexpr std::tuple kPrimaryKeys{&CurrentLeaderboardExpiryTime::leaderboardName};
};
// Compares `ExpiryTime` with the remembered end of the board's period.
struct CheckLeaderboardExpiry : CoreComponent<> {
    std::string leaderboardName;
    std::string expiryTime;
};

// The board entity, one per board once it has been asked for.
struct Leaderboard : CoreComponent<> {
    std::string value;
    static constexpr std::tuple kPrimaryKeys{&Leaderboard::value};
};
// The records of the board's last listing, in rank order.
struct LeaderboardEntries : CoreComponent<> {
    std::vector<BoardRecordRef> values;
};
// One record of a listing, which an entry view shows and selects.
struct LeaderboardRecord : CoreComponent<> {
    BoardRecordRef value;  // by identity
    static constexpr std::tuple kPrimaryKeys{&LeaderboardRecord::value};
};
// The board's rows are to go: a fresh listing is on its way.
struct DeleteLeaderboardEntries : CoreComponent<SelfAdded, RemoveAtCleanup> {};
// One of the first three records of a listing, told to the podium's views as it comes.
struct TopLeaderBoardPlayerEntry : CoreComponent<AnyAdded, DestroyAtCleanup> {
    ::zidu::LeaderboardEnumValue leaderboardEnumValue;
    BoardRecordRef leaderboardEntry;
};
// The records of rank 4 and beyond of a listing, told to the list's views as they come.
struct InstantiateLeaderboardEntries : CoreComponent<AnyAdded, DestroyAtCleanup> {
    std::vector<BoardRecordRef> leaderboardEntries;
    ::zidu::LeaderboardEnumValue leaderboardEnumValue;
};
// The player's own record on a board.
struct SelfPlayerLeaderboardEntry : CoreComponent<AnyAdded> {
    ::zidu::LeaderboardEnumValue leaderboardEnumValue;
    BoardRecordRef leaderboardEntry;
    static constexpr std::tuple kPrimaryKeys{&SelfPlayerLeaderboardEntry::leaderboardEnumValue};
};

// On the board entity: each listed owner's avatar URL, which holds their profile JSON; none for an
// owner without an account.
struct LeaderboardMembersAvatarURL : CoreComponent<AnyAdded> {
    std::map<std::string, std::optional<std::string>> value;
};
// On the own-record entity: the player's own profile JSON.
struct SelfAvatarURL : CoreComponent<AnyAdded> {
    std::string leaderboardName;
    std::string value;
};

// A board's container view has been linked to its board entity.
struct LeaderboardOnInstantiated : CoreComponent<> {
    std::string leaderboardName;
};
// The entry whose tooltip is open; on its record entity.
struct ClickedOnLeaderboardEntry : CoreComponent<SelfAdded, SelfRemoved> {};

}  // namespace zidu
