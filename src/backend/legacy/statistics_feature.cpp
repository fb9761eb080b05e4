/*
 * Fetches the player's statistics onto the account and sends changed values back in batches. A
 * pending update that has been let through is compared with the last fetched values; those that
 * differ are joined into one request, which goes out when no other is in flight. A sign-in or the
 * end of a flight puts the remaining pending updates in place again, so that their watchers get
 * another chance to pass them. The batch builder stands before the sender in the feature, as it
 * makes what the sender takes.
 */
#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "shell/components/destroyed.h"

namespace zidu::legacy {
namespace {

// One fetch a frame, whatever asked.
struct RequestPlayerStatisticsSystem : ReactiveSystem<Added<GetPlayerStatistics>> {
    bool Filter(GameEntity entity) { return entity.Has<GetPlayerStatistics>() && IsSignedIn(core); }
    void Execute(Batch) {
        Client().GetPlayerStatistics(
            [game = &game](const GetPlayerStatisticsResult& result) {
                game->Create<GetPlayerStatisticsResultComponent>(result.statistics);
            },
            {});
    }
};

struct CreatePlayerStatisticsSystem : ReactiveSystem<Added<GetPlayerStatisticsResultComponent>> {
    bool Filter(GameEntity entity) { return entity.Has<GetPlayerStatisticsResultComponent>(); }
    void Execute(GameEntity result) {
        // The fetched list takes the place of the old one and is not merged, so a statistic
        // missing from the answer is no longer known.
        Account(core).Replace<PlayerStatistics>(
            result.Get<GetPlayerStatisticsResultComponent>().value);
    }
};

// Shows every pending update afresh, to whatever watches them.
void RepeatPendingUpdates(CoreContext& core) {
    // Gathered first, so that Replace does not touch the component while its group is being
    // walked.
    std::vector<CoreEntity> pending;
    for (const CoreEntity entity : core.With<PendingPlayerStatisticsUpdate>()) {
        // A flagged entry has already gone into a batch; repeating it could send it twice.
        if (!entity.Has<CoreLegacyDestroyed>()) {
            pending.push_back(entity);
        }
    }
    for (const CoreEntity entity : pending) {
        const PendingPlayerStatisticsUpdate& update = entity.Get<PendingPlayerStatisticsUpdate>();
        entity.Replace<PendingPlayerStatisticsUpdate>(update.statisticsName, update.value);
    }
}

struct RepeatPendingUpdatesOnSignInSystem : ReactiveSystem<Added<LegacyId>> {
    void Execute(Batch) { RepeatPendingUpdates(core); }
};

// Runs after a failed batch as well as a successful one, since both callbacks clear the flag.
struct RepeatPendingUpdatesAfterBatchSystem : ReactiveSystem<Removed<UpdatingLegacyStatistics>> {
    void Execute(Batch) { RepeatPendingUpdates(core); }
};

// Values that the server already holds are not sent; they stay pending.
struct SendPendingStatisticsSystem : ReactiveSystem<Added<StatisticsUpdatePass>> {
    bool Filter(CoreEntity entity) {
        // Before sign-in the entry is left as it is, and the arrival of LegacyId repeats it.
        const CoreEntity account = Account(core);
        return entity.Has<StatisticsUpdatePass, PendingPlayerStatisticsUpdate>() && account &&
               account.Has<LegacyId>();
    }
    void Execute(Batch passed) {
        // If the last fetch gave "score" as 40, a pending 40 is skipped and stays, while a pending
        // 50 is added and its entity flagged. A name that was not fetched is always added, and
        // with no fetch at all the map is empty and everything that passed goes out.
        std::map<std::string, std::int32_t> known;
        if (const auto* statistics = Account(core).Find<PlayerStatistics>()) {
            for (const StatisticValue& statistic : statistics->value) {
                known.emplace(statistic.statisticName, statistic.value);
            }
        }
        UpdatePlayerStatisticsRequest request;
        for (const CoreEntity entity : passed) {
            const auto& update = entity.Get<PendingPlayerStatisticsUpdate>();
            const auto found = known.find(update.statisticsName);
            if (found != known.end() && found->second == update.value) {
                continue;
            }
            request.statistics.push_back({update.statisticsName, update.value});
            entity.Raise<CoreLegacyDestroyed>();
        }
        // When every value was already known there is no batch, which keeps the rule that a
        // request holds at least one statistic.
        if (!request.statistics.empty()) {
            core.Create<RequestUpdatePlayerStatistics>(std::move(request))
                .Raise<InstantUpdatePlayerStatistics>();
        }
    }
};

// One batch in flight at a time. A batch that comes while another flies waits for its end.
struct InstantUpdatePlayerStatisticsSystem
    : ReactiveSystem<Added<RequestUpdatePlayerStatistics>, Removed<UpdatingLegacyStatistics>> {
    // The batch argument is not used: a removed flag and a new request both just mean that it is
    // time to look for the next one.
    void Execute(Batch) {
        const CoreEntity next = NextWaiting();
        if (!next) {
            return;
        }
        // Copied because the callbacks may run after the request entity is gone.
        const std::vector<StatisticUpdate> sent =
            next.Get<RequestUpdatePlayerStatistics>().value.statistics;
        // Raised before the call, so that a callback that runs at once still finds it to clear.
        // Raised afterwards, it would stay and hold up the queue.
        core.Raise<UpdatingLegacyStatistics>();
        Client().UpdatePlayerStatistics(
            next.Get<RequestUpdatePlayerStatistics>().value,
            [core = &core, sent](bool) {
                for (const StatisticUpdate& update : sent) {
                    Log::Info("Statistics Updated: {}", update.statisticName);
                    core->Create<InstantUpdatePlayerStatisticsSuccess>(update.statisticName,
                                                                       update.value);
                }
                core->Clear<UpdatingLegacyStatistics>();
            },
            [core = &core, sent](const LegacyError&) {
                for (const StatisticUpdate& update : sent) {
                    Log::Warning("Statistics update Failed: {}", update.statisticName);
                }
                // A failure must release the lock too, or the batches behind it would wait
                // forever.
                core->Clear<UpdatingLegacyStatistics>();
            });
        // From here on NextWaiting passes this batch over, so it is not picked a second time.
        next.Raise<CoreLegacyDestroyed>();
    }

    // The oldest batch not yet sent, while none is in flight.
    CoreEntity NextWaiting() {
        if (core.Has<UpdatingLegacyStatistics>()) {
            return {};
        }
        for (const CoreEntity entity : core.With<RequestUpdatePlayerStatistics>()) {
            if (entity.Has<InstantUpdatePlayerStatistics>() && !entity.Has<CoreLegacyDestroyed>()) {
                return entity;
            }
        }
        return {};
    }
};

}  // namespace

Feature LegacyStatisticsFeature() {
    return Feature::Of<RequestPlayerStatisticsSystem, CreatePlayerStatisticsSystem,
                       RepeatPendingUpdatesOnSignInSystem, RepeatPendingUpdatesAfterBatchSystem,
                       SendPendingStatisticsSystem, InstantUpdatePlayerStatisticsSystem>();
}

}  // namespace zidu::legacy
