/*
 * Decides from two roles and the configured switches which tooltip buttons a member's row gets,
 * and what one step up or down makes of a role. It keeps no state, so equal arguments give equal
 * answers.
 */
#include "social/clans/clan_roles.h"

namespace zidu {

using clan::RolesEnum;

ClanActions ActionsOn(RolesEnum own, RolesEnum target, ClanActionSwitches switches) {
    const bool leader = own == RolesEnum::Superadmin || own == RolesEnum::Admin;
    if (!leader) {
        return {};
    }
    // Compares the enum's numbers, a smaller one standing for the higher rank; equal ranks pass.
    const bool leadsTarget = static_cast<int>(own) <= static_cast<int>(target);
    // An Admin looking at another Admin sees only demote. On a JoinRequest a Superadmin sees all
    // three, but promote and demote stay disabled. The promote switch governs demote as well.
    ClanActions actions{
        .promote = {.shown = target != RolesEnum::Superadmin &&
                             !(target == RolesEnum::Admin && own == RolesEnum::Admin),
                    .enabled = switches.isPromoteEnableInTooltip &&
                               (target == RolesEnum::Admin || target == RolesEnum::Member)},
        .demote = {.shown = target != RolesEnum::Member &&
                            !(target == RolesEnum::Superadmin && own == RolesEnum::Admin),
                   .enabled = switches.isPromoteEnableInTooltip &&
                              (target == RolesEnum::Superadmin || target == RolesEnum::Admin) &&
                              leadsTarget},
        .remove = {.shown = target == RolesEnum::Member || target == RolesEnum::JoinRequest ||
                            target == RolesEnum::NoClan,
                   .enabled = switches.isKickEnableInTooltip},
    };
    // A hidden button cannot be pressed.
    for (ClanAction* action : {&actions.promote, &actions.demote, &actions.remove}) {
        action->enabled = action->enabled && action->shown;
    }
    return actions;
}

std::optional<RolesEnum> Promoted(RolesEnum role) {
    switch (role) {
        case RolesEnum::Member: return RolesEnum::Admin;
        case RolesEnum::Admin: return RolesEnum::Superadmin;
        // JoinRequest and NoClan are no ranks to step from, and ChangeRoleSystem then leaves the
        // member's State alone.
        default: return std::nullopt;
    }
}

std::optional<RolesEnum> Demoted(RolesEnum role) {
    switch (role) {
        case RolesEnum::Superadmin: return RolesEnum::Admin;
        case RolesEnum::Admin: return RolesEnum::Member;
        default: return std::nullopt;
    }
}

}  // namespace zidu
