/*
 * Builds the clans' feature by adding each part to the creation part, so the order of the calls
 * below is the order in which the parts run.
 */
#include "social/clans/clan_features.h"

namespace zidu {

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
