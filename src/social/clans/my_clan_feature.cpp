// Which clan is the player's, joining and leaving it, and its chat channel.

#include "shell/services/clans.h"
#include "shell/services/tooltip_service.h"
#include "shell/zidu_app.h"
#include "social/clans/clan_features.h"
#include "social/clans/my_clan_rules.h"

namespace zidu {
namespace {

using namespace clan;

IClans& Clans() { return Service<IClans>(); }

// The server's id of the player's clan, or "" without one. Coroutines compare it with the id they
// started with, to notice that the clan changed while they waited.
std::string MyClanGroupId(CoreContext& core) {
    const CoreEntity mine = core.Holder<MyClan>();
    return mine ? mine.Get<BackendClanEntity>().value.id : std::string();
}

// The page asks for the members of a clan already known; the flag starts one load while it stays.
void RequestMyClanData(CoreContext& core) {
    if (const CoreEntity mine = core.Holder<MyClan>()) {
        mine.Raise<RequestLoadClanMembers>();
    }
}

// After a leave or a kick: the clan entity stays, as the lists may show it again.
void ClearMyClan(CoreContext& core) {
    // With MyClan gone, MyClanGroupId gives "", so a chat join still waiting for its answer no
    // longer matches and drops its channel.
    if (const CoreEntity mine = core.Holder<MyClan>()) {
        // Else a rejoin of the same clan would start no member load.
        mine.Clear<MyClan, RequestLoadClanMembers>();
    }
    MarkNoClan(core);
    // This mark goes at once, without waiting for the server, whereas BackendClanChat below goes
    // only when the server confirms. A failed leave therefore keeps the channel's record.
    if (const CoreEntity joined = core.Holder<JoinedChatClan>()) {
        joined.Remove<JoinedChatClan>();
    }
    if (const CoreEntity chat = core.Holder<BackendClanChat>()) {
        // The coroutine gets its values as parameters, which are copied into its frame. Captures
        // would belong to the temporary lambda and be gone when it resumes.
        Engine::Current().detached.Run([](CoreEntity chat, std::string channelId) -> Task {
            BackendOutcome<api::Nothing> left;
            co_await Clans().LeaveChat(std::move(channelId), left);
            // The entity may have been destroyed or lost its chat during the wait, so both are
            // checked again before the removal.
            if (Answered(left, "LeaveChatAsync") && chat && chat.Has<BackendClanChat>()) {
                chat.Remove<BackendClanChat>();
            }
        }(chat, chat.Get<BackendClanChat>().value.id));
    }
}

struct RequestLoadMyClanOnOpenPageSystem : ReactiveSystem<Added<OpenClanPage>> {
    void Execute(Batch) { core.Create<RequestLoadMyClan>(); }
};

// Serves a page opened when the clan is already known; without a clan it does nothing.
struct RequestLoadMyClanDataWithOpenClanPageSystem : ReactiveSystem<Added<OpenClanPage>> {
    void Execute(Batch) { RequestMyClanData(core); }
};

// Covers the other order, in which the page is open first and the clan becomes known later.
// Together the two systems request the members whichever comes first.
struct RequestLoadMyClanDataIfAlreadyInClanPageSystem : ReactiveSystem<Added<MyClan>> {
    bool Filter(Entity) { return core.Has<OpenClanPage>(); }
    void Execute(Batch) { RequestMyClanData(core); }
};

// Its requests may come from systems after it, so it ends them itself rather than at clean-up.
struct RequestLoadMyClanSystem : ReactiveSystem<Added<RequestLoadMyClan>> {
    // However many requests are in the batch, all are destroyed and at most one server read
    // starts.
    void Execute(Batch requests) {
        for (const Entity request : requests) {
            request.Destroy();
        }
        // While a clan is known its record is not read again.
        if (core.Has<MyClan>()) {
            return;
        }
        engine.detached.Run([](CoreContext* world) -> Task {
            BackendOutcome<std::vector<api::UserGroup>> groups;
            co_await Clans().PlayersClans(groups);
            // A failure is only logged and ApplyMyClans is not called, so a failed read is not
            // taken for having no clan.
            if (groups) {
                ApplyMyClans(*world, groups.value);
            } else {
                Log::Warning("{}", groups.error->message);
            }
        }(&core));
    }
};

// Joins the chat channel once the player's own clan has its server record; the filter leaves out
// records of other clans.
struct RequestJoinChatClanSystem : ReactiveSystem<Added<BackendClanEntity>> {
    bool Filter(Entity entity) { return entity.Has<MyClan>(); }

    void Execute(Batch) {
        engine.detached.Run([](CoreContext* world, std::string groupId) -> Task {
            BackendOutcome<api::Channel> channel;
            co_await Clans().JoinChat(groupId, channel);
            // The player may have left while the server answered.
            if (!Answered(channel, "JoinClanChatAsync") || MyClanGroupId(*world) != groupId) {
                co_return;
            }
            // An entity that still holds a channel is reused, so a record left by a failed chat
            // leave is overwritten rather than joined by a second one.
            CoreEntity holder = world->Holder<BackendClanChat>();
            if (!holder) {
                holder = world->Create();
            }
            holder.Replace<BackendClanChat>(channel.value).Replace<JoinedChatClan>(channel.value);
        }(&core, MyClanGroupId(core)));
    }
};

struct RequestJoinGroupSystem : ReactiveSystem<Added<RequestJoinGroup>> {
    void Execute(Entity request) {
        engine.detached.Run([](CoreContext* world, std::string groupId) -> Task {
            BackendOutcome<api::Nothing> asked;
            co_await Clans().Join(groupId, asked);
            // Looked up after the answer, so no handle is held across the wait; if the clan is no
            // longer mirrored, nothing more happens.
            const CoreEntity joined = world->EntityWith<&Clan::clanId>(groupId);
            if (!Answered(asked, "JoinGroup") || !joined) {
                co_return;
            }
            // An open clan takes the player at once, so the result leads to a fresh read of the
            // player's clans. Any other clan is only marked as pending, and MyClan is not set
            // here.
            if (joined.Has<OpenClan>()) {
                world->Create<ResultJoinGroup>();
            } else {
                joined.Raise<BackendPendingJoinClan>();
                Log::Info("Wait for Accept");
            }
        }(&core, request.Get<RequestJoinGroup>().value));
    }
};

struct ResultJoinGroupSystem : ReactiveSystem<Added<ResultJoinGroup>> {
    void Execute(Entity) { core.Create<RequestLoadMyClan>(); }
};

// Leaving changes nothing locally until the server agrees: success creates ResultLeaveGroup, whose
// system clears the clan. On failure the player stays in it and sees the server's message in a
// tooltip.
struct RequestLeaveGroupSystem : ReactiveSystem<Added<RequestLeaveGroup>> {
    void Execute(Entity) {
        const std::string groupId = MyClanGroupId(core);
        if (groupId.empty()) {
            return;
        }
        engine.detached.Run([](CoreContext* world, std::string groupId) -> Task {
            BackendOutcome<api::Nothing> left;
            co_await Clans().Leave(std::move(groupId), left);
            if (left) {
                world->Create<ResultLeaveGroup>();
            } else {
                Service<ITooltipService>().ShowTextTooltip(
                    QString::fromStdString(left.error->message), TooltipType::TextWarningSimple);
            }
        }(&core, groupId));
    }
};

struct ResultLeaveClanSystem : ReactiveSystem<Added<ResultLeaveGroup>> {
    void Execute(Batch) { ClearMyClan(core); }
};

// A kick has already happened on the server, so no leave is sent for the group; ClearMyClan still
// leaves the chat channel. The filter checks the notice against the clan held now.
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

// A successful join ends in a RequestLoadMyClan, which RequestLoadMyClanSystem in MyClanFeature
// answers, so joining depends on that feature running too.
Feature JoinLeaveClanFeature() {
    return Feature::Of<RequestJoinGroupSystem, ResultJoinGroupSystem, RequestLeaveGroupSystem,
                       ResultLeaveClanSystem>();
}

Feature ClanKickNoticeFeature() {
    return Feature::Of<OnBackendNotificationKickReceivedFromClanSystem>();
}

}  // namespace zidu
