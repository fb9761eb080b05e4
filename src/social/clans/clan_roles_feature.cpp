// A leader's steps on the members of the player's clan; the server checks each right again.

#include "shell/services/clans.h"
#include "shell/zidu_app.h"
#include "social/clans/clan_features.h"
#include "social/clans/clan_members.h"
#include "social/clans/clan_roles.h"

namespace zidu {
namespace {

using namespace clan;

// A leader's step on the player's clan, and the answer. A refused accept or removal is part of the
// game's course (another leader answered first); a refused change of rank is logged as a fault.
Task Stepped(std::string clanId, MemberStep step, std::string userId,
             std::function<void()> answered) {
    static constexpr std::pair<std::string_view, bool> kSteps[] = {
        {"accept", false}, {"remove", false}, {"promote", true}, {"demote", true}};
    BackendOutcome<api::Nothing> result;
    co_await Service<IClans>().Step(std::move(clanId), step, std::move(userId), result);
    if (result) {
        answered();
        co_return;
    }
    const auto [name, fault] = kSteps[static_cast<int>(step)];
    const std::string failure = fmt::format("Failed to {} user: {}", name, result.error->message);
    if (fault) {
        Log::Error("{}", failure);
    } else {
        Log::Info("{}", failure);
    }
}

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
    static constexpr MemberStep kStep = MemberStep::kPromote;
    static std::optional<RolesEnum> Next(RolesEnum role) { return Promoted(role); }
};
template <>
struct RoleStep<RequestDemoteGroupUser> {
    static constexpr MemberStep kStep = MemberStep::kDemote;
    static std::optional<RolesEnum> Next(RolesEnum role) { return Demoted(role); }
};

template <class Request>
struct ChangeRoleSystem : ReactiveSystem<Added<Request>> {
    using Entity = typename ReactiveSystem<Added<Request>>::Entity;
    bool Filter(Entity) { return this->core.template Has<MyClan>(); }
    void Execute(Entity target) {
        const std::string userId = TargetUserId(target);
        CoreContext* world = &this->core;
        this->engine.detached.Run(
            Stepped(MyClanId(this->core), RoleStep<Request>::kStep, userId, [world, userId] {
                // One rank per step, as the server moved it, whatever the list showed meanwhile.
                if (const CoreEntity member = MyMember(*world, userId)) {
                    if (const auto next = RoleStep<Request>::Next(member.Get<State>().value)) {
                        member.Replace<State>(*next);
                    }
                }
                MarkClanMembersStale(*world);
            }));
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
        engine.detached.Run(Stepped(MyClanId(core), MemberStep::kRemove, userId,
                                    [world, userId] { world->Create<ResultKickMember>(userId); }));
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
        const std::string userId = TargetUserId(request);
        engine.detached.Run(Stepped(MyClanId(core), MemberStep::kAccept, userId, [world, userId] {
            world->Create<ResultAddUserToGroup>(userId);
        }));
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
