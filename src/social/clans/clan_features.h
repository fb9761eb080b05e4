#pragma once

#include "shell/systems.h"

namespace zidu {

// The clans' systems, in running order.
Feature ClanFeature();

// Its parts, in that order.
Feature MyClanFeature();
Feature JoinLeaveClanFeature();
Feature ClanKickNoticeFeature();

}  // namespace zidu
