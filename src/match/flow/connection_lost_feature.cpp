#include "match/flow/flow_features.h"
#include "match/flow/match_state.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/timers.h"
#include "shell/services/game_controller.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

using enum DisconnectCause;

struct DisconnectInMatchMakingSystem : ReactiveSystem<Added<OnDisconnected>> {
    bool Filter(Entity report) {
        return game.Has<MatchMaking>() &&
               report.Get<OnDisconnected>().value != DisconnectByClientLogic;
    }

    void Execute(Batch) {
        game.Raise<DisconnectInMatchMaking>();
        game.Clear<MatchMaking, ConnectedToMaster>();
        Service<IGameController>().DisconnectFromRoomServer();
        RemoveAllSpots();
    }
};

bool IsLostInGame(GameEntity report) {
    const CoreContext& core = Contexts::SharedInstance().core;
    const GameContext& game = Contexts::SharedInstance().game;
    const DisconnectCause cause = report.Get<OnDisconnected>().value;
    return cause != DisconnectByClientLogic && cause != None && core.Has<OnlineGame>() &&
           !game.Has<MatchMaking>() && !game.Has<DisconnectInMatchMaking>();
}

// The table stays as it is, behind the notice.
struct DisconnectInGameSystem : ReactiveSystem<Added<OnDisconnected>> {
    bool Filter(Entity report) { return IsLostInGame(report) && !core.Has<EndMatch>(); }

    void Execute(Batch) { game.Raise<DisconnectInGame>(); }
};

// The winner follows from the published hand points, which this client has read and been paid by.
// Cut off while it waits for the master's word, it shows the same result without it.
struct ShowDecidedResultSystem : ReactiveSystem<Added<OnDisconnected>> {
    bool Filter(Entity report) {
        return IsLostInGame(report) && core.Has<EndMatch>() &&
               !core.Holder<EndMatch>().Has<CoreTimer>();
    }

    void Execute(Batch) { core.Holder<EndMatch>().Add<CoreTimer>(0.0); }
};

struct CreateRoomFailedSystem : ReactiveSystem<Added<CreateRoomFailed>> {
    void Execute(Batch) { Service<IGameController>().DisconnectFromRoomServer(); }
};

}  // namespace

Feature ConnectionLostFeature() {
    return Feature::Of<DisconnectInMatchMakingSystem, DisconnectInGameSystem,
                       ShowDecidedResultSystem, CreateRoomFailedSystem>();
}

}  // namespace zidu
