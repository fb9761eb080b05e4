#pragma once

#include <string_view>

#include "platform/engine/log.h"
#include "shell/services/backend_outcome.h"
#include "shell/systems.h"

namespace zidu {

// Whether a clan call was answered. A failure is part of the game's course (the clan went while
// it was under way): logged for the developer, not as a fault.
template <class Answer>
bool Answered(const BackendOutcome<Answer>& outcome, std::string_view what) {
    if (!outcome) {
        Log::Info("{} failed: {}", what, outcome.error->message);
    }
    return static_cast<bool>(outcome);
}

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
