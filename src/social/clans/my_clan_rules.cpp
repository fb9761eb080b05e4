#include "social/clans/my_clan_rules.h"

#include "platform/engine/log.h"
#include "social/clans/clan_records.h"

namespace zidu {
namespace {

using namespace clan;

constexpr int kKickedNotificationCode = 1001;

}  // namespace

std::string GroupIdOf(const nlohmann::json& group) { return TextField(group, "id"); }

CoreEntity MirrorClan(CoreContext& core, const nlohmann::json& group, const std::string& name) {
    const std::string id = GroupIdOf(group);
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
        .Replace<ClanBadge>(FieldOf(group, "avatar_url", std::string()))
        .SetFlag<OpenClan>(FieldOf(group, "open", false))
        .Replace<ClanCapacity>(FieldOf(group, "max_count", std::int32_t{0}))
        .Replace<ClanName>(name)
        .Replace<ClanDescription>(FieldOf(group, "description", std::string()))
        .Replace<ClanMemberCount>(FieldOf(group, "edge_count", std::int32_t{0}))
        .Replace<Province>(FieldOf(group, "lang_tag", std::string()))
        .Replace<ClanMetaData>(FieldOf(group, "metadata", std::string()));
}

void ApplyMyClans(CoreContext& core, const std::vector<GameBackend::GroupWithState>& groups) {
    for (const auto& entry : groups) {
        const CoreEntity clan = MirrorClan(core, entry.Group, entry.GroupName);
        if (!clan) {
            continue;
        }
        const std::string id = clan.Get<Clan>().clanId;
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
        if (const CoreEntity backend = core.Holder<BackendEntity>()) {
            backend.Raise<BackendNoClan>();
        }
    }
}

bool IsKickFrom(const nlohmann::json& notification, const std::string& myGroupId) {
    if (FieldOf(notification, "code", 0) != kKickedNotificationCode || myGroupId.empty()) {
        return false;
    }
    const auto content = nlohmann::json::parse(FieldOf(notification, "content", std::string()),
                                               nullptr, /*allow_exceptions=*/false);
    return FieldOf(content, "group_id", std::string()) == myGroupId;
}

}  // namespace zidu
