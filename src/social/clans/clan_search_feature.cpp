// Finding clans: the suggestions for a player without one, the search by name, and the members
// of the clan whose info panel is open.

#include "backend/game_backend.h"
#include "social/clans/clan_features.h"
#include "social/clans/clan_members.h"
#include "social/clans/clan_service.h"
#include "social/clans/my_clan_rules.h"

namespace zidu {
namespace {

using namespace clan;

// The search results say nothing of a required level; every row shows this one.
constexpr std::string_view kSearchedRequiredLevel = "10";

GameBackend& Backend() { return GameBackend::instance(); }

// Mirrors the listed groups and gives their ids, in the server's order.
std::vector<std::string> MirrorListed(CoreContext& core, const nlohmann::json& listed,
                                      bool searched) {
    std::vector<std::string> ids;
    const nlohmann::json groups = listed.is_object()
                                      ? listed.value("groups", nlohmann::json::array())
                                      : nlohmann::json::array();
    for (const nlohmann::json& group : groups) {
        const std::string name =
            group.is_object() && group.contains("name") && group["name"].is_string()
                ? Backend().UnprefixGameId(group["name"].get<std::string>())
                : std::string();
        const CoreEntity clan = MirrorClan(core, group, name);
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
        CoreContext* world = &core;
        engine.detached.Run(
            Quietly(Backend().LoadSuggestedClan([world](const nlohmann::json& list) {
                world->Create<ResutlSuggestedClan>(list);
            }),
                    "LoadSuggestedClan"));
    }
};

struct ResultSuggestedClanSystem : ReactiveSystem<Added<ResutlSuggestedClan>> {
    void Execute(Entity result) {
        // Rows already shown stay, so the list may repeat a clan.
        std::vector<std::string> shown = core.Has<SuggestedClans>()
                                             ? core.Get<SuggestedClans>().values
                                             : std::vector<std::string>();
        for (std::string& id : MirrorListed(core, result.Get<ResutlSuggestedClan>().value, false)) {
            shown.push_back(std::move(id));
        }
        core.Replace<SuggestedClans>(std::move(shown));
    }
};

// A failed search hides the loading view too, so that the page can be used again.
Task SearchByName(CoreContext* world, std::string text) {
    try {
        co_await Backend().GetGroupsByNameContains(text, [world](const nlohmann::json& list) {
            world->Create<ResultGetGroupsByName>(list);
        });
    } catch (const BackendFailure& failure) {
        Log::Info("GetGroupsByNameContains failed: {}", failure.error.message);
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
        const std::string clanId = core.Holder<ViewClanInfo>().Get<Clan>().clanId;
        CoreContext* world = &core;
        engine.detached.Run(Quietly(
            Backend().LoadClanMembers(clanId,
                                      [world, clanId](const nlohmann::json& members) {
                                          // The panel may show another clan by now.
                                          const CoreEntity viewed = world->Holder<ViewClanInfo>();
                                          if (!viewed || viewed.Get<Clan>().clanId != clanId) {
                                              return;
                                          }
                                          ApplyClanMembers(*world, clanId, members, /*own=*/false,
                                                           "");
                                          viewed.Raise<ClanMemberLoaded>();
                                      }),
            "LoadClanMembers"));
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
