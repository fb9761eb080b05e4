#pragma once

#include <optional>

#include "shell/components/clans.h"

namespace zidu {

struct ClanActionSwitches {
    bool isPromoteEnableInTooltip = false;
    bool isKickEnableInTooltip = true;
};

// A button of a member's tooltip: whether it shows, and whether it may be pressed.
struct ClanAction {
    bool shown = false;
    bool enabled = false;
    bool operator==(const ClanAction&) const = default;
};

struct ClanActions {
    ClanAction promote;
    ClanAction demote;
    ClanAction remove;
};

// What a player of role `own` is offered on a member of their clan of role `target`. The server
// decides again; these only keep the buttons to what it would allow.
ClanActions ActionsOn(clan::RolesEnum own, clan::RolesEnum target, ClanActionSwitches switches);

// The role after one step up or down; none when there is no rank that way.
std::optional<clan::RolesEnum> Promoted(clan::RolesEnum role);
std::optional<clan::RolesEnum> Demoted(clan::RolesEnum role);

}  // namespace zidu
