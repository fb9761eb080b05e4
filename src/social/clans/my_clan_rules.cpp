/*
 * Turns the backend's group records into clan entities and settles which of them is the player's.
 * ApplyMyClans sends each listed group through MirrorClan, then reads the entry's state to flag
 * the clan, and calls MarkNoClan if no entity holds MyClan after the loop. IsKickFrom stands
 * apart: it touches no entity and only tests a notification.
 */
#include "social/clans/my_clan_rules.h"

#include "platform/engine/log.h"
#include "protocol/backend/json.h"

namespace zidu {
using namespace clan;

CoreEntity MirrorClan(CoreContext& core, const api::Group& group) {
    const std::string& id = group.id;
    if (id.empty()) {
        Log::Warning("A listed group has no id");
        return {};
    }
    CoreEntity clan = core.EntityWith<&Clan::clanId>(id);
    if (!clan) {
        clan = core.Create();
    }
    return clan.Replace<Clan>(id)
        .Replace<BackendClanEntity>(group)
        .Replace<ClanBadge>(group.avatarUrl)
        .SetFlag<OpenClan>(group.open)
        .Replace<ClanCapacity>(static_cast<std::int32_t>(group.maxCount))
        .Replace<ClanName>(group.name)
        .Replace<ClanDescription>(group.description)
        .Replace<ClanMemberCount>(static_cast<std::int32_t>(group.edgeCount))
        .Replace<Province>(group.langTag)
        .Replace<ClanMetaData>(group.metadata);
}

void ApplyMyClans(CoreContext& core, const std::vector<api::UserGroup>& groups) {
    for (const auto& entry : groups) {
        const CoreEntity clan = MirrorClan(core, entry.group);
        if (!clan) {
            continue;
        }
        const std::string id = clan.Get<Clan>().clanId;
        // The second test asks whether any clan holds MyClan. With memberships A and B on a first
        // pass, A gets the flag and B falls through to the warning; on a repeated pass A meets
        // none of the conditions and is left as it is.
        if (entry.state == static_cast<int>(RolesEnum::JoinRequest)) {
            clan.Raise<BackendPendingJoinClan>();
        } else if (!core.Has<MyClan>()) {
            clan.Raise<MyClan>();
        } else if (!clan.Has<MyClan>()) {
            // The server keeps one membership; a second would break every read of the unique flag.
            Log::Warning("The player is listed in a second clan {}, which is ignored", id);
        }
    }
    if (!core.Has<MyClan>()) {
        MarkNoClan(core);
    }
}

void MarkNoClan(CoreContext& core) {
    if (const CoreEntity backend = core.Holder<BackendEntity>()) {
        // Replaced, not raised: the suggestions are asked for on each addition, a replacement too.
        backend.Replace<BackendNoClan>();
    }
}

bool IsKickFrom(const api::Notification& notification, const std::string& myGroupId) {
    // An empty myGroupId is refused before decoding, so a notice whose own groupId is empty cannot
    // match a player without a clan.
    if (notification.code != api::kKickedNotification || myGroupId.empty()) {
        return false;
    }
    try {
        return api::DecodeText<api::Kicked>(notification.content).groupId == myGroupId;
    } catch (const api::Malformed&) {
        return false;
    }
}

}  // namespace zidu
