// The members of the player's clan, loaded once and kept in step by the chat's notices.

#include "shell/services/accounts.h"
#include "shell/services/boards.h"
#include "shell/services/clans.h"
#include "shell/stored_text.h"
#include "shell/zidu_app.h"
#include "social/clans/clan_features.h"
#include "social/clans/clan_members.h"
#include "social/clans/clan_service.h"

namespace zidu {
namespace {

using namespace clan;

// Loads the clan's members into its entities; a failure clears the clan's request, so that the
// next opening of the page tries again.
Task LoadMembers(CoreContext* core, std::string clanId) {
    const std::string selfUserId = Service<IAccounts>().PlayerId();
    std::uint32_t ticket = 0;
    if (const CoreEntity mine = core->Holder<MyClan>()) {
        ClanMemberLoads loads =
            mine.Has<ClanMemberLoads>() ? mine.Get<ClanMemberLoads>() : ClanMemberLoads{};
        ticket = ++loads.sent;
        mine.Replace<ClanMemberLoads>(loads.sent, loads.applied, loads.firstAfterStep);
    }
    BackendOutcome<std::vector<api::GroupUser>> members;
    co_await Service<IClans>().Members(clanId, members);
    if (!members) {
        Log::Info("The clan's members could not be loaded: {}", members.error->message);
        if (const CoreEntity clan = core->EntityWith<&Clan::clanId>(clanId)) {
            clan.Clear<RequestLoadClanMembers>();
        }
        co_return;
    }
    const CoreEntity mine = core->Holder<MyClan>();
    // The player may have left while the server answered.
    if (!mine || mine.Get<Clan>().clanId != clanId) {
        co_return;
    }
    if (mine.Has<ClanMemberLoads>()) {
        ClanMemberLoads loads = mine.Get<ClanMemberLoads>();
        if (ticket < loads.firstAfterStep || ticket <= loads.applied) {
            co_return;
        }
        loads.applied = ticket;
        mine.Replace<ClanMemberLoads>(loads.sent, loads.applied, loads.firstAfterStep);
    }
    const auto listed = ApplyClanMembers(*core, clanId, members.value, /*own=*/true, selfUserId);
    core->Create<RequestLoadClanMembersStatistics>(listed);
}

// Each listed owner's score goes to all of that user's member entities: the own clan's and a
// viewed clan's alike.
void ApplyScores(CoreContext& core, const BoardRecordList& listed) {
    for (const BoardRecordRef& record : listed.ownerRecords) {
        // A score that is not decimal text within 32 bits is passed over.
        const auto score = FromStoredText<std::int32_t>(record->score);
        if (!score) {
            continue;
        }
        for (const CoreEntity member : core.With<ClanMember, BackendUser>()) {
            if (MemberUserId(member) == record->ownerId) {
                member.Replace<ClanMemberStatistics>(*score);
            }
        }
    }
}

// Notices of members who come, go, ask to join or change rank change the list, live or listed:
// each window follows a promotion, the promoted one's own included.
struct RefreshClanMemberOnMembershipMessageSystem : ReactiveSystem<Added<ClanMessageContent>> {
    bool Filter(Entity entity) {
        switch (static_cast<ClanMessageType>(entity.Get<ClanMessageContent>().value.type)) {
            case ClanMessageType::JoinedGroup:
            case ClanMessageType::AddedToGroup:
            case ClanMessageType::LeftGroup:
            case ClanMessageType::KickedFromGroup:
            case ClanMessageType::PromotedInGroup:
            case ClanMessageType::DemotedInGroup:
            case ClanMessageType::RequestJoinClan: return core.Has<MyClan>();
            default: return false;
        }
    }
    void Execute(Batch) { core.Holder<MyClan>().Raise<RefreshClanMembers>(); }
};

struct LoadClanMembersSystem : ReactiveSystem<Added<RequestLoadClanMembers>> {
    bool Filter(Entity entity) { return entity.Has<Clan>(); }
    void Execute(Entity clan) { engine.detached.Run(LoadMembers(&core, clan.Get<Clan>().clanId)); }
};

struct RefreshClanMember : ReactiveSystem<Added<RefreshClanMembers>> {
    bool Filter(Entity entity) { return entity.Has<Clan>(); }
    void Execute(Entity clan) { engine.detached.Run(LoadMembers(&core, clan.Get<Clan>().clanId)); }
};

struct LoadClanMemberStatisticsSystem : ReactiveSystem<Added<RequestLoadClanMembersStatistics>> {
    void Execute(Entity request) {
        const auto& owners = request.Get<RequestLoadClanMembersStatistics>().values;
        if (owners.empty()) {
            return;
        }
        engine.detached.Run(
            [](CoreContext* world, std::string board, std::vector<std::string> owners) -> Task {
                BackendOutcome<BoardRecordList> listed;
                co_await Service<IBoards>().List(std::move(board), 0, std::move(owners), 1, listed);
                if (listed) {
                    ApplyScores(*world, listed.value);
                }
            }(&core, ClanService::instance().clanConfig.clanMemberStatisticsName, owners));
    }
};

struct DestroyClanMemberWithLeaveSystem : ReactiveSystem<Removed<MyClan>> {
    void Execute(Batch) {
        for (const CoreEntity member : core.With<ClanMember>()) {
            member.Raise<LegacyDestroyed>();
        }
    }
};

}  // namespace

Feature ClanMembersFeature() {
    return Feature::Of<RefreshClanMemberOnMembershipMessageSystem, LoadClanMembersSystem,
                       RefreshClanMember, LoadClanMemberStatisticsSystem>();
}

Feature ClanMembersLeaveFeature() { return Feature::Of<DestroyClanMemberWithLeaveSystem>(); }

}  // namespace zidu
