#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/components/clans.h"
#include "shell/contexts.h"

namespace zidu {

// Mirrors a group's member list {"group_users": [{"user", "state"}]} into member entities of the
// clan `clanId`: one per user, reused by every load, and those no longer listed marked for
// removal. `own` says it is the player's clan, whose members carry MyClanMember and the player's
// SelfClanMember. Writes the clan's member count, requests included. Gives the listed user ids.
std::vector<std::string> ApplyClanMembers(CoreContext& core, const std::string& clanId,
                                          const nlohmann::json& members, bool own,
                                          const std::string& selfUserId);

// A leader's step on the player's clan has just succeeded: loads sent before it are stale, and a
// fresh one is asked for.
void MarkClanMembersStale(CoreContext& core);

// A member row's identity and its score when the row is made.
struct MemberScore {
    std::string userId;
    std::int32_t score = 0;
};

// The order in which member rows show, by user id. Rows made together (every member not in
// `shown`) are ordered by their scores, highest first, and go before the rows shown earlier, which
// keep their order; a score that comes later moves no row. Members gone from `present` drop out.
// Equal scores keep the order of `present`.
std::vector<std::string> ArrangeMemberRows(const std::vector<std::string>& shown,
                                           const std::vector<MemberScore>& present);

// A member entity's user id, or "" when its profile holds none.
std::string MemberUserId(const CoreEntity& member);

// The members of a clan, by user id order of the list.
std::vector<CoreEntity> MembersOf(CoreContext& core, const std::string& clanId);

}  // namespace zidu
