// Finding clans: the suggestions for a player without one, the search by name, and the members
// of the clan whose info panel is open.

#include <algorithm>

#include "shell/services/clans.h"
#include "shell/zidu_app.h"
#include "social/clans/clan_features.h"
#include "social/clans/clan_members.h"
#include "social/clans/clan_service.h"
#include "social/clans/my_clan_rules.h"

namespace zidu {
namespace {

using namespace clan;

// The search results say nothing of a required level; every row shows this one.
constexpr std::string_view kSearchedRequiredLevel = "10";

IClans& Clans() { return Service<IClans>(); }

// Mirrors the listed groups and gives their ids, in the server's order.
std::vector<std::string> MirrorListed(CoreContext& core, const std::vector<api::Group>& groups,
                                      bool searched) {
    std::vector<std::string> ids;
    for (const api::Group& group : groups) {
        const CoreEntity clan = MirrorClan(core, group);
        if (!clan) {
            continue;
        }
        if (searched) {
            clan.Replace<ClanRequiredLevel>(std::string(kSearchedRequiredLevel));
        }
        ids.push_back(clan.Get<Clan>().clanId);
    }
    return ids;
}

struct CreateRequestSuggestedClanSystem : ReactiveSystem<Added<BackendNoClan>> {
    void Execute(Batch) { core.Create<RequestSuggestedClan>(); }
};

struct RequestSuggestedClanSystem : ReactiveSystem<Added<RequestSuggestedClan>> {
    void Execute(Entity) {
        engine.detached.Run([](CoreContext* world) -> Task {
            BackendOutcome<std::vector<api::Group>> found;
            co_await Clans().Find("", found);
            if (Answered(found, "LoadSuggestedClan")) {
                world->Create<ResultSuggestedClan>(std::move(found.value));
            }
        }(&core));
    }
};

// Rows already shown keep their places, with the counts of the new answer; the clans that it adds
// come after them.
struct ResultSuggestedClanSystem : ReactiveSystem<Added<ResultSuggestedClan>> {
    void Execute(Entity result) {
        std::vector<std::string> shown = core.Has<SuggestedClans>()
                                             ? core.Get<SuggestedClans>().values
                                             : std::vector<std::string>();
        for (std::string& id : MirrorListed(core, result.Get<ResultSuggestedClan>().value, false)) {
            if (std::ranges::find(shown, id) == shown.end()) {
                shown.push_back(std::move(id));
            }
        }
        core.Replace<SuggestedClans>(std::move(shown));
    }
};

// A failed search hides the loading view too, so that the page can be used again.
Task SearchByName(CoreContext* world, std::string text) {
    BackendOutcome<std::vector<api::Group>> found;
    co_await Clans().Find(std::move(text), found);
    if (Answered(found, "GetGroupsByNameContains")) {
        world->Create<ResultGetGroupsByName>(std::move(found.value));
    } else {
        HideClanLoading(*world);
    }
}

struct RequestGetGroupsByNameSystem : ReactiveSystem<Added<RequestGetGroupsByName>> {
    void Execute(Entity request) {
        engine.detached.Run(SearchByName(&core, request.Get<RequestGetGroupsByName>().value));
    }
};

struct ResultGetClansByNameContainsSystem : ReactiveSystem<Added<ResultGetGroupsByName>> {
    void Execute(Entity result) {
        HideClanLoading(core);
        core.Replace<SearchedClans>(
            MirrorListed(core, result.Get<ResultGetGroupsByName>().value, true));
    }
};

struct RequestLoadClanMembersWithViewClanInfoSystem : ReactiveSystem<Added<ViewClanInfo>> {
    void Execute(Batch) {
        engine.detached.Run([](CoreContext* world, std::string clanId) -> Task {
            BackendOutcome<std::vector<api::GroupUser>> members;
            co_await Clans().Members(clanId, members);
            // The panel may show another clan by now.
            const CoreEntity viewed = world->Holder<ViewClanInfo>();
            if (!Answered(members, "LoadClanMembers") || !viewed ||
                viewed.Get<Clan>().clanId != clanId) {
                co_return;
            }
            ApplyClanMembers(*world, clanId, members.value, /*own=*/false, "");
            viewed.Raise<ClanMemberLoaded>();
        }(&core, core.Holder<ViewClanInfo>().Get<Clan>().clanId));
    }
};

}  // namespace

Feature ClanInfoMembersFeature() {
    return Feature::Of<RequestLoadClanMembersWithViewClanInfoSystem>();
}

Feature ClanSearchFeature() {
    return Feature::Of<CreateRequestSuggestedClanSystem, RequestSuggestedClanSystem,
                       ResultSuggestedClanSystem, RequestGetGroupsByNameSystem,
                       ResultGetClansByNameContainsSystem>();
}

}  // namespace zidu
