#include "match/flow/flow_features.h"
#include "match/flow/match_state.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/dovrek_app.h"
#include "shell/services/game_controller.h"

namespace zidu {
namespace {

using enum DisconnectCause;

struct DisconnectInMatchMakingSystem : ReactiveSystem<Added<OnDisconnected>> {
    bool Filter(Entity report) {
        return game.Has<MatchMaking>() &&
               report.Get<OnDisconnected>().Value != DisconnectByClientLogic;
    }

    void Execute(Batch) {
        game.Raise<DisconnectInMatchMaking>();
        game.Clear<MatchMaking, ConnectedToMaster>();
        Service<IGameController>().DisconnectFromPhoton();
        RemoveAllSpots();
    }
};

// The table stays as it is, behind the notice.
struct DisconnectInGameSystem : ReactiveSystem<Added<OnDisconnected>> {
    bool Filter(Entity report) {
        const DisconnectCause cause = report.Get<OnDisconnected>().Value;
        return cause != DisconnectByClientLogic && cause != None && core.Has<OnlineGame>() &&
               !game.Has<MatchMaking>() && !game.Has<DisconnectInMatchMaking>();
    }

    void Execute(Batch) { game.Raise<DisconnectInGame>(); }
};

struct CreateRoomFailedSystem : ReactiveSystem<Added<CreateRoomFailed>> {
    void Execute(Batch) { Service<IGameController>().DisconnectFromPhoton(); }
};

}  // namespace

Feature ConnectionLostFeature() {
    return Feature::Of<DisconnectInMatchMakingSystem, DisconnectInGameSystem,
                       CreateRoomFailedSystem>();
}

}  // namespace zidu
