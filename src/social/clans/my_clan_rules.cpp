#include "social/clans/my_clan_rules.h"

#include "platform/engine/log.h"

namespace zidu {
namespace {

using namespace clan;

constexpr int kKickedNotificationCode = 1001;

template <class Value>
Value Member(const nlohmann::json& record, const char* key, Value fallback) {
    if (!record.is_object()) {
        return fallback;
    }
    const auto found = record.find(key);
    if (found == record.end()) {
        return fallback;
    }
    if constexpr (std::is_same_v<Value, std::string>) {
        return found->is_string() ? found->get<std::string>() : fallback;
    } else if constexpr (std::is_same_v<Value, bool>) {
        return found->is_boolean() ? found->get<bool>() : fallback;
    } else {
        return found->is_number_integer() ? found->get<Value>() : fallback;
    }
}

}  // namespace

std::string GroupIdOf(const nlohmann::json& group) { return Member(group, "id", std::string()); }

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
        .Replace<NakamaClanEntity>(group)
        .Replace<ClanBadge>(Member(group, "avatar_url", std::string()))
        .SetFlag<OpenClan>(Member(group, "open", false))
        .Replace<ClanCapacity>(Member(group, "max_count", std::int32_t{0}))
        .Replace<ClanName>(name)
        .Replace<ClanDescription>(Member(group, "description", std::string()))
        .Replace<ClanMemberCount>(Member(group, "edge_count", std::int32_t{0}))
        .Replace<Province>(Member(group, "lang_tag", std::string()))
        .Replace<ClanMetaData>(Member(group, "metadata", std::string()));
}

void ApplyMyClans(CoreContext& core,
                  const std::vector<DovrekNakamaService::GroupWithState>& groups) {
    for (const auto& entry : groups) {
        const CoreEntity clan = MirrorClan(core, entry.Group, entry.GroupName);
        if (!clan) {
            continue;
        }
        const std::string id = clan.Get<Clan>().clanId;
        if (entry.state == static_cast<int>(RolesEnum::JoinRequest)) {
            clan.Raise<NakamaPendingJoinClan>();
        } else if (!core.Has<MyClan>()) {
            clan.Raise<MyClan>();
        } else if (!clan.Has<MyClan>()) {
            // The server keeps one membership; a second would break every read of the unique flag.
            Log::Warning("The player is listed in a second clan {}, which is ignored", id);
        }
    }
    if (!core.Has<MyClan>()) {
        if (const CoreEntity backend = core.Holder<Nakama>()) {
            backend.Raise<NakamaNoClan>();
        }
    }
}

bool IsKickFrom(const nlohmann::json& notification, const std::string& myGroupId) {
    if (Member(notification, "code", 0) != kKickedNotificationCode || myGroupId.empty()) {
        return false;
    }
    const auto content = nlohmann::json::parse(Member(notification, "content", std::string()),
                                               nullptr, /*allow_exceptions=*/false);
    return Member(content, "group_id", std::string()) == myGroupId;
}

}  // namespace zidu
