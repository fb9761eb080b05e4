// A leader's steps on the members of the player's clan; the server checks each right again.

#include "backend/game_backend.h"
#include "social/clans/clan_features.h"
#include "social/clans/clan_members.h"
#include "social/clans/clan_roles.h"

namespace zidu {
namespace {

using namespace clan;

GameBackend& Backend() { return GameBackend::instance(); }

// The user a step is about: a member's own id, or a join request's sender.
std::string TargetUserId(const CoreEntity& target) {
    if (target.Has<ClanMember>()) {
        return MemberUserId(target);
    }
    return target.Has<BackendSenderId>() ? target.Get<BackendSenderId>().value : std::string();
}

std::string MyClanId(CoreContext& core) {
    const CoreEntity mine = core.Holder<MyClan>();
    return mine ? mine.Get<Clan>().clanId : std::string();
}

// The member of the player's clan with that user id, or none.
CoreEntity MyMember(CoreContext& core, const std::string& userId) {
    for (const CoreEntity member : MembersOf(core, MyClanId(core))) {
        if (member.Has<MyClanMember>() && TargetUserId(member) == userId) {
            return member;
        }
    }
    return {};
}

// Promote and demote differ only in the call and the direction of the step.
template <class Request>
struct RoleStep;
template <>
struct RoleStep<RequestPromoteGroupUser> {
    static constexpr auto kCall = &GameBackend::PromoteGroupUsersAsync;
    static std::optional<RolesEnum> Next(RolesEnum role) { return Promoted(role); }
};
template <>
struct RoleStep<RequestDemoteGroupUser> {
    static constexpr auto kCall = &GameBackend::DemoteGroupUsersAsync;
    static std::optional<RolesEnum> Next(RolesEnum role) { return Demoted(role); }
};

template <class Request>
struct ChangeRoleSystem : ReactiveSystem<Added<Request>> {
    using Entity = typename ReactiveSystem<Added<Request>>::Entity;
    bool Filter(Entity) { return this->core.template Has<MyClan>(); }
    void Execute(Entity target) {
        const std::string userId = TargetUserId(target);
        CoreContext* world = &this->core;
        this->engine.detached.Run((Backend().*RoleStep<Request>::kCall)(
            MyClanId(this->core), userId,
            [world, userId] {
                // One rank per step, as the server moved it, whatever the list showed meanwhile.
                if (const CoreEntity member = MyMember(*world, userId)) {
                    if (const auto next = RoleStep<Request>::Next(member.Get<State>().value)) {
                        member.Replace<State>(*next);
                    }
                }
                MarkClanMembersStale(*world);
            },
            {}));
    }
};
using PromoteGroupUserSystem = ChangeRoleSystem<RequestPromoteGroupUser>;
using DemoteGroupUserSystem = ChangeRoleSystem<RequestDemoteGroupUser>;

struct KickUserGroupSystem : ReactiveSystem<Added<RequestKickGroupUser>> {
    bool Filter(Entity) { return core.Has<MyClan>(); }
    void Execute(Entity target) {
        const std::string userId = TargetUserId(target);
        if (!target.Has<ClanMember>()) {
            target.Raise<JoinRequestResolved>();
        }
        CoreContext* world = &core;
        engine.detached.Run(Quietly(
            Backend().KickGroupUsersAsync(
                userId, MyClanId(core),
                [world](const std::string& kicked) { world->Create<ResultKickMember>(kicked); }),
            "KickGroupUsersAsync"));
    }
};

struct ResultKickMemberClanSystem : ReactiveSystem<Added<ResultKickMember>> {
    void Execute(Entity result) {
        const std::string& userId = result.Get<ResultKickMember>().userId;
        Log::Info("{}", userId);
        if (const CoreEntity member = MyMember(core, userId)) {
            member.Raise<LegacyDestroyed>();
        }
        MarkClanMembersStale(core);
    }
};

struct AddUserToGroupSystem : ReactiveSystem<Added<RequestAddUserToGroup>> {
    bool Filter(Entity) { return core.Has<MyClan>(); }
    void Execute(Entity request) {
        request.Raise<JoinRequestResolved>();
        CoreContext* world = &core;
        engine.detached.Run(Quietly(
            Backend().AddGroupUsersAsync(
                TargetUserId(request), MyClanId(core),
                [world](const std::string& added) { world->Create<ResultAddUserToGroup>(added); }),
            "AddGroupUsersAsync"));
    }
};

struct ResultAddUserToGroupSystem : ReactiveSystem<Added<ResultAddUserToGroup>> {
    void Execute(Entity result) {
        const CoreEntity member = MyMember(core, result.Get<ResultAddUserToGroup>().userId);
        // A refresh may have shown the newcomer as a member already.
        if (member && member.Get<State>().value == RolesEnum::JoinRequest) {
            member.Replace<State>(RolesEnum::Member);
        }
        MarkClanMembersStale(core);
    }
};

}  // namespace

Feature ClanRolesFeature() {
    return Feature::Of<PromoteGroupUserSystem, DemoteGroupUserSystem, KickUserGroupSystem,
                       ResultKickMemberClanSystem, AddUserToGroupSystem,
                       ResultAddUserToGroupSystem>();
}

}  // namespace zidu
