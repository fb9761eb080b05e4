// Which clan is the player's, joining and leaving it, and its chat channel.

#include "backend/game_backend.h"
#include "shell/services/tooltip_service.h"
#include "shell/zidu_app.h"
#include "social/clans/clan_features.h"
#include "social/clans/my_clan_rules.h"

namespace zidu {
namespace {

using namespace clan;

GameBackend& Backend() { return GameBackend::instance(); }

std::string MyClanGroupId(CoreContext& core) {
    const CoreEntity mine = core.Holder<MyClan>();
    return mine ? GroupIdOf(mine.Get<BackendClanEntity>().value) : std::string();
}

// The page asks for the members of a clan already known; the flag starts one load while it stays.
void RequestMyClanData(CoreContext& core) {
    if (const CoreEntity mine = core.Holder<MyClan>()) {
        mine.Raise<RequestLoadClanMembers>();
    }
}

// After a leave or a kick: the clan entity stays, as the lists may show it again.
void ClearMyClan(CoreContext& core) {
    if (const CoreEntity mine = core.Holder<MyClan>()) {
        // Else a rejoin of the same clan would start no member load.
        mine.Clear<MyClan, RequestLoadClanMembers>();
    }
    if (const CoreEntity backend = core.Holder<BackendEntity>()) {
        backend.Raise<BackendNoClan>();
    }
    if (const CoreEntity joined = core.Holder<JoinedChatClan>()) {
        joined.Remove<JoinedChatClan>();
    }
    if (const CoreEntity chat = core.Holder<BackendClanChat>()) {
        Engine::Current().detached.Run(
            Quietly(Backend().LeaveChatAsync(chat.Get<BackendClanChat>().value,
                                             [chat](const nlohmann::json&) {
                                                 if (chat && chat.Has<BackendClanChat>()) {
                                                     chat.Remove<BackendClanChat>();
                                                 }
                                             }),
                    "LeaveChatAsync"));
    }
}

struct RequestLoadMyClanOnOpenPageSystem : ReactiveSystem<Added<OpenClanPage>> {
    void Execute(Batch) { core.Create<RequestLoadMyClan>(); }
};

struct RequestLoadMyClanDataWithOpenClanPageSystem : ReactiveSystem<Added<OpenClanPage>> {
    void Execute(Batch) { RequestMyClanData(core); }
};

struct RequestLoadMyClanDataIfAlreadyInClanPageSystem : ReactiveSystem<Added<MyClan>> {
    bool Filter(Entity) { return core.Has<OpenClanPage>(); }
    void Execute(Batch) { RequestMyClanData(core); }
};

// Its requests may come from systems after it, so it ends them itself rather than at clean-up.
struct RequestLoadMyClanSystem : ReactiveSystem<Added<RequestLoadMyClan>> {
    void Execute(Batch requests) {
        for (const Entity request : requests) {
            request.Destroy();
        }
        // While a clan is known its record is not read again.
        if (core.Has<MyClan>()) {
            return;
        }
        CoreContext* world = &core;
        engine.detached.Run(Backend().LoadMyClan(
            [world](const std::vector<GameBackend::GroupWithState>& groups) {
                ApplyMyClans(*world, groups);
            },
            [](const std::string& message) { Log::Warning("{}", message); }));
    }
};

struct RequestJoinChatClanSystem : ReactiveSystem<Added<BackendClanEntity>> {
    bool Filter(Entity entity) { return entity.Has<MyClan>(); }

    void Execute(Batch) {
        const std::string groupId = MyClanGroupId(core);
        CoreContext* world = &core;
        engine.detached.Run(Quietly(
            Backend().JoinClanChatAsync(
                groupId,
                [world, groupId](const nlohmann::json& channel) {
                    // The player may have left while the server answered.
                    if (MyClanGroupId(*world) != groupId) {
                        return;
                    }
                    CoreEntity holder = world->Holder<BackendClanChat>();
                    if (!holder) {
                        holder = world->Create();
                    }
                    holder.Replace<BackendClanChat>(channel).Replace<JoinedChatClan>(channel);
                }),
            "JoinClanChatAsync"));
    }
};

struct RequestJoinGroupSystem : ReactiveSystem<Added<RequestJoinGroup>> {
    void Execute(Entity request) {
        CoreContext* world = &core;
        engine.detached.Run(
            Quietly(Backend().JoinGroup(request.Get<RequestJoinGroup>().value,
                                        [world](const std::string& groupId) {
                                            const CoreEntity joined =
                                                world->EntityWith<&Clan::clanId>(groupId);
                                            if (!joined) {
                                                return;
                                            }
                                            if (joined.Has<OpenClan>()) {
                                                world->Create<ResultJoinGroup>();
                                            } else {
                                                joined.Raise<BackendPendingJoinClan>();
                                                Log::Info("Wait for Accept");
                                            }
                                        }),
                    "JoinGroup"));
    }
};

struct ResultJoinGroupSystem : ReactiveSystem<Added<ResultJoinGroup>> {
    void Execute(Entity) { core.Create<RequestLoadMyClan>(); }
};

struct RequestLeaveGroupSystem : ReactiveSystem<Added<RequestLeaveGroup>> {
    void Execute(Entity) {
        const std::string groupId = MyClanGroupId(core);
        if (groupId.empty()) {
            return;
        }
        CoreContext* world = &core;
        engine.detached.Run(Backend().LeaveGroup(
            groupId, [world](const std::string&) { world->Create<ResultLeaveGroup>(); },
            [](const BackendError& error) {
                Service<ITooltipService>().ShowTextTooltip(QString::fromStdString(error.message),
                                                           TooltipType::TextWarningSimple);
            }));
    }
};

struct ResultLeaveClanSystem : ReactiveSystem<Added<ResultLeaveGroup>> {
    void Execute(Batch) { ClearMyClan(core); }
};

struct OnBackendNotificationKickReceivedFromClanSystem
    : ReactiveSystem<Added<BackendNotificationReceived>> {
    bool Filter(Entity entity) {
        return IsKickFrom(entity.Get<BackendNotificationReceived>().value, MyClanGroupId(core));
    }
    void Execute(Batch) { ClearMyClan(core); }
};

}  // namespace

Feature MyClanFeature() {
    return Feature::Of<RequestLoadMyClanOnOpenPageSystem,
                       RequestLoadMyClanDataWithOpenClanPageSystem,
                       RequestLoadMyClanDataIfAlreadyInClanPageSystem, RequestLoadMyClanSystem,
                       RequestJoinChatClanSystem>();
}

Feature JoinLeaveClanFeature() {
    return Feature::Of<RequestJoinGroupSystem, ResultJoinGroupSystem, RequestLeaveGroupSystem,
                       ResultLeaveClanSystem>();
}

Feature ClanKickNoticeFeature() {
    return Feature::Of<OnBackendNotificationKickReceivedFromClanSystem>();
}

}  // namespace zidu
