#include "backend/game_backend.h"
#include "social/clans/clan_features.h"

namespace zidu {

Task Quietly(Task call, std::string_view what) {
    const std::string name(what);
    try {
        co_await std::move(call);
    } catch (const BackendFailure& failure) {
        Log::Info("{} failed: {}", name, failure.error.message);
    }
}

Feature ClanFeature() {
    Feature clans = ClanCreationFeature();
    clans.Add(MyClanFeature());
    clans.Add(ClanInfoMembersFeature());
    clans.Add(ClanMembersFeature());
    clans.Add(ClanSearchFeature());
    clans.Add(JoinLeaveClanFeature());
    clans.Add(ClanRolesFeature());
    clans.Add(ClanChatFeature());
    clans.Add(ClanKickNoticeFeature());
    clans.Add(ClanMessagesFeature());
    clans.Add(ClanMembersLeaveFeature());
    return clans;
}

}  // namespace zidu
