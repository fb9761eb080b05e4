/*
 * Drives everything in a match that waits for time to pass. Each frame DeltaTime is replaced, its
 * length is added to all timers, and every changed timer is then compared with its limit. Passing
 * a limit removes the timer and raises TimeOut or the next step, so each wait ends once. While the
 * match is on hold no timer grows, and so none of the limits is checked.
 */
#include "match/flow/flow_features.h"
#include "match/flow/match_state.h"
#include "match/flow/pause_record.h"
#include "shell/components/connection.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/config/game_config_service.h"
#include "shell/services/game_controller.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

// In seconds.
constexpr double kOnlineStartDelay = 2;
constexpr double kWaitAfterHand = 2;

const ZiduConfig& Config() { return GameConfigService::instance().config; }

struct DeltaTimeSystem : System {
    // Replaced even if the value is the same, since the replacement is what wakes
    // IncreaseTimerSystem.
    void Execute() { game.Replace<DeltaTime>(engine.clock.Delta().count()); }
};

struct IncreaseTimerSystem : ReactiveSystem<Added<DeltaTime>> {
    bool Filter(Entity) { return !IsMatchOnHold(); }

    void Execute(Entity frame) {
        const double delta = frame.Get<DeltaTime>().value;
        for (const GameEntity entity : game.With<Timer>()) {
            // Written back through Replace and not changed in place, because the systems below
            // react only to a Timer that was added or replaced.
            entity.Replace<Timer>(entity.Get<Timer>().value + delta);
        }
        for (const CoreEntity entity : core.With<CoreTimer>()) {
            entity.Replace<CoreTimer>(entity.Get<CoreTimer>().value + delta);
        }
    }
};

struct SetTimeoutForStartSystem : ReactiveSystem<Added<Timer>> {
    bool Filter(Entity entity) { return entity.Has<CreateStart>(); }

    void Execute(Entity entity) {
        // Offline the first tick is enough. Online the timer must exceed 2 seconds, so exactly 2.0
        // waits for one more frame.
        if (core.Has<OfflineGame>() || entity.Get<Timer>().value > kOnlineStartDelay) {
            entity.Remove<Timer>().Raise<TimeOut>();
        }
    }
};

// Times out the entity that carries `Step` once its timer has passed a configured limit.
template <class Step, double ZiduConfig::*Limit>
struct SetTimeoutSystem : ReactiveSystem<Added<Timer>> {
    bool Filter(Entity entity) {
        // The limit itself is still within time. A timer set back to exactly MaxMatchFoundTime, as
        // MatchMakingTimeOutSystem does, therefore times out again on the next tick.
        return entity.Has<Step>() && entity.Get<Timer>().value > Config().*Limit;
    }

    void Execute(Entity entity) { entity.Remove<Timer>().Raise<TimeOut>(); }
};

// Online, the local player may choose a card only while the turn's time to play runs, and, back
// from a pause, only once the master has taken its bot off the seat.
struct RemovePlayerCanSetInputSystem : ReactiveSystem<Added<Timer>> {
    bool Filter(Entity player) { return player.Has<Turn, Self>(); }

    void Execute(Entity player) {
        const double elapsed = player.Get<Timer>().value;
        // The flag is set and taken away here on each tick. A timer below 0 means that the time to
        // play has not begun, so a start at -1 blocks the input for one second.
        player.SetFlag<CanSetInput>(elapsed >= 0 && elapsed <= Config().MaxPlayersTimeForPlay &&
                                    !IsLeftToBot(player));
    }

    bool IsLeftToBot(Entity player) {
        // Without a list no seat is left to a bot. Player ids start at 1 and the list at 0, so
        // player 3 reads entry 2.
        const DicPlayers* bots = game.Find<DicPlayers>();
        return bots != nullptr && bots->value.at(player.Get<Player>().id - 1) != 0;
    }
};

struct SetTimeoutForGameScoreViewWaitingSystem : ReactiveSystem<Added<CoreTimer>> {
    bool Filter(Entity wait) {
        return wait.Has<EndMatch>() && wait.Get<CoreTimer>().value >= kWaitAfterHand;
    }

    void Execute(Entity wait) {
        core.Raise<ShowFinalGameScoreAndResult>();
        // Removing the timer keeps the result from being shown, and the room from being left, a
        // second time.
        wait.Remove<CoreTimer>();
        Service<IGameController>().DisconnectFromRoomServer();
        PauseRecord::Forget();
    }
};

struct CreateEndRoundSystem : ReactiveSystem<Added<CoreTimer>> {
    void Execute(Entity wait) {
        const bool isOver = wait.Get<CoreTimer>().value >= kWaitAfterHand;
        // A client that is rejoining ends the round on the first tick to catch up, even at 0.1
        // seconds. The wait before a reset is not shortened.
        if (wait.Has<CreateEndRound>() && (isOver || game.Has<ReconnectGame>())) {
            wait.Destroy();
            game.Raise<EndRound>();
        } else if (wait.Has<ResetTimer>() && isOver) {
            wait.Destroy();
            // Hands over to ZiduResetSystem, which starts the next hand.
            core.Replace<CanReset>();
        }
    }
};

}  // namespace

Feature TimeFeature() {
    // The order matters: the frame's length first, then the timers, then the limits that read
    // them.
    Feature feature = Feature::Of<DeltaTimeSystem, IncreaseTimerSystem, SetTimeoutForStartSystem>();
    feature.AddRow<SetTimeoutSystem<MustSetZidu, &ZiduConfig::MaxPlayersTimeForTurn>>(
        "SetTimeoutForSetZiduSystem");
    feature.AddRow<SetTimeoutSystem<MatchMaking, &ZiduConfig::MaxMatchFoundTime>>(
        "SetTimeoutForMatchFoundSystem");
    // Stands before the time limit of the turn, which removes the Timer that this system reads.
    feature.Add<RemovePlayerCanSetInputSystem>();
    feature.AddRow<SetTimeoutSystem<Turn, &ZiduConfig::MaxPlayersTimeForTurn>>(
        "SetTimeoutForPlayerSystem");
    feature.Add<SetTimeoutForGameScoreViewWaitingSystem, CreateEndRoundSystem>();
    return feature;
}

}  // namespace zidu
