#pragma once

#include <string>
#include <vector>

#include "protocol/backend/notifications.h"
#include "shell/components/clans.h"
#include "shell/contexts.h"

namespace zidu {

// The clan entity of a listed group, found by id or made, with the group's record written on it.
// None when the record has no id.
CoreEntity MirrorClan(CoreContext& core, const api::Group& group);

// Mirrors the player's groups into clan entities, found by id and updated in place. The first
// membership (state 0 to 2) becomes `MyClan`; requests mark their clans pending; without a
// membership, MarkNoClan.
void ApplyMyClans(CoreContext& core, const std::vector<api::UserGroup>& groups);

// Flags the backend entity `BackendNoClan` and asks again for the clans to suggest, each time the
// player is found without one, so that their rows show the members each clan has now: the clan
// just left no longer counts the player.
void MarkNoClan(CoreContext& core);

// A notice that the player was removed from the group `myGroupId`; one naming another group is
// stale, from a clan that the player has left since.
bool IsKickFrom(const api::Notification& notification, const std::string& myGroupId);

}  // namespace zidu
