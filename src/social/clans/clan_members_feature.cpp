// The members of the player's clan, loaded once and kept in step by the chat's notices.

#include "backend/dovrek_nakama_service.h"
#include "social/clans/clan_features.h"
#include "social/clans/clan_members.h"

namespace zidu {
namespace {

using namespace clan;

// Loads the clan's members into its entities; a failure clears the clan's request, so that the
// next opening of the page tries again.
Task LoadMembers(CoreContext* core, std::string clanId) {
    const std::string selfUserId = DovrekNakamaService::instance().UserId();
    try {
        co_await DovrekNakamaService::instance().LoadClanMembers(
            clanId, [core, clanId, selfUserId](const nlohmann::json& members) {
                const CoreEntity mine = core->Holder<MyClan>();
                // The player may have left while the server answered.
                if (!mine || mine.Get<Clan>().clanId != clanId) {
                    return;
                }
                ApplyClanMembers(*core, clanId, members, /*own=*/true, selfUserId);
            });
    } catch (const BackendFailure& failure) {
        Log::Info("The clan's members could not be loaded: {}", failure.error.message);
        if (const CoreEntity clan = core->EntityWith<&Clan::clanId>(clanId)) {
            clan.Clear<RequestLoadClanMembers>();
        }
    }
}

// Notices of members come, go and ask to join change the list, live or listed.
struct RefreshClanMemberOnMembershipMessageSystem : ReactiveSystem<Added<ClanMessageContent>> {
    bool Filter(Entity entity) {
        switch (static_cast<ClanMessageType>(entity.Get<ClanMessageContent>().value.type)) {
            case ClanMessageType::JoinedGroup:
            case ClanMessageType::AddedtoGroup:
            case ClanMessageType::LeftGroup:
            case ClanMessageType::KickedfromGroup:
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

struct DestroyClanMemberWithLeaveSystem : ReactiveSystem<Removed<MyClan>> {
    void Execute(Batch) {
        for (const CoreEntity member : core.With<ClanMember>()) {
            member.Raise<PlayfabDestroyed>();
        }
    }
};

}  // namespace

Feature ClanMembersFeature() {
    return Feature::Of<RefreshClanMemberOnMembershipMessageSystem, LoadClanMembersSystem,
                       RefreshClanMember>();
}

Feature ClanMembersLeaveFeature() { return Feature::Of<DestroyClanMemberWithLeaveSystem>(); }

}  // namespace zidu
