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
// membership the backend entity is flagged `BackendNoClan`.
void ApplyMyClans(CoreContext& core, const std::vector<api::UserGroup>& groups);

// A notice that the player was removed from the group `myGroupId`; one naming another group is
// stale, from a clan that the player has left since.
bool IsKickFrom(const api::Notification& notification, const std::string& myGroupId);

}  // namespace zidu
