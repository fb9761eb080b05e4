#pragma once

#include <string_view>

#include "platform/engine/task.h"
#include "shell/systems.h"

namespace zidu {

// A clan call whose refusal is part of the game's course (the clan went while it was under way):
// logged for the developer, not as a fault.
Task Quietly(Task call, std::string_view what);

// The clans' systems, in running order.
Feature ClanFeature();

// What a failed clan purchase shows; it runs after ClanFeature.
Feature ZiduClanFeature();

// Its parts, in that order.
Feature ClanCreationFeature();
Feature MyClanFeature();
Feature ClanInfoMembersFeature();
Feature ClanMembersFeature();
Feature ClanSearchFeature();
Feature JoinLeaveClanFeature();
Feature ClanRolesFeature();
Feature ClanChatFeature();
Feature ClanKickNoticeFeature();
Feature ClanMessagesFeature();
Feature ClanMembersLeaveFeature();

}  // namespace zidu
