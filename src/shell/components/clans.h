#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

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
struct NakamaClanEntity : CoreComponent<> {
    nlohmann::json value;  // the whole group record
};
struct ClanBadge : CoreComponent<> {
    std::string value;  // an index into the badge pictures, as decimal text
};
struct OpenClan : CoreComponent<> {};
struct ClanCapacity : CoreComponent<> {
    std::int32_t value = 0;
};
struct ClanName : CoreComponent<> {
    std::string value;  // without the game's prefix
};
struct ClanDescription : CoreComponent<> {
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
struct NakamaPendingJoinClan : CoreComponent<> {};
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

// The joined chat channel {"id", "group_id", "type"}, both on one holder: the first starts the
// history and goes as soon as the clan does, the second goes once the server has left it.
struct JoinedChatClan : CoreComponent<Unique> {
    nlohmann::json value;
};
struct NakamaClanChat : CoreComponent<Unique> {
    nlohmann::json value;
};

}  // namespace zidu::clan
