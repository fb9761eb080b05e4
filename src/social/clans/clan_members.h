#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/components/clans.h"
#include "shell/contexts.h"

namespace zidu {

// Mirrors a group's member list into member entities of the clan `clanId`: one per user, reused by
// every load, and those no longer listed marked for removal. `own` says it is the player's clan,
// whose members carry MyClanMember and the player's SelfClanMember. Writes the clan's member count,
// requests included. Gives the listed user ids.
std::vector<std::string> ApplyClanMembers(CoreContext& core, const std::string& clanId,
                                          const std::vector<api::GroupUser>& members, bool own,
                                          const std::string& selfUserId);

// A leader's step on the player's clan has just succeeded: loads sent before it are stale, and a
// fresh one is asked for.
void MarkClanMembersStale(CoreContext& core);

// A member row's identity, its score and its role when the row is made.
struct MemberScore {
    std::string userId;
    std::int32_t score = 0;
    clan::RolesEnum role = clan::RolesEnum::Member;
};

// The order in which member rows show, by user id: by score, highest first, and at equal scores
// by rank, the leader first. Rows made together (every member not in `shown`) are put in that
// order, each before the first row shown earlier that it goes above; the rows shown earlier keep
// their order, as a score or a role that comes later moves no row. Members gone from `present`
// drop out. Equal scores and ranks keep the order of `present`, and a newcomer goes after the
// rows shown earlier that it equals.
std::vector<std::string> ArrangeMemberRows(const std::vector<std::string>& shown,
                                           const std::vector<MemberScore>& present);

// A member entity's user id, or "" when its profile holds none.
std::string MemberUserId(const CoreEntity& member);

// The members of a clan, by user id order of the list.
std::vector<CoreEntity> MembersOf(CoreContext& core, const std::string& clanId);

}  // namespace zidu
