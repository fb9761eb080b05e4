/*
 * Brings a player back into a match that was interrupted. At launch a recent pause record becomes
 * an offer, and an old one is deleted. Once ReconnectGame is set, the stored mode is restored and
 * a connection requested; joining the room then raises Start, while a disconnection is reported as
 * a failure. After Start the room's properties are replayed, so that the usual readers rebuild the
 * hand from them.
 */
#include "match/flow/flow_features.h"
#include "match/flow/match_state.h"
#include "match/flow/pause_record.h"
#include "platform/rooms/room_client.h"
#include "shell/components/analytics.h"
#include "shell/components/bots.h"
#include "shell/components/connection.h"
#include "shell/components/launch.h"
#include "shell/components/match.h"
#include "shell/local_settings.h"
#include "shell/room_properties_keys.h"
#include "shell/stored_preference.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

// Hands the room's whole state to the readers as if it had just changed. It runs a frame after the
// start, when the cards exist.
struct RoomPropertiesAfterReconnectSystem : ReactiveSystem<Added<Start>> {
    bool Filter(Entity) {
        return game.Has<ReconnectGame>() && core.Has<OnlineGame>() &&
               RoomClient::instance().CurrentRoom() != nullptr;
    }

    void Execute(Batch) {
        // Seats go first, so that the properties of the hand find their players.
        Replay([](const std::string& key) { return key.find("spot_") != std::string::npos; });
        // The second pass takes the keys that read as whole numbers. StartGame is held back
        // because Start has been raised by now; keys of neither kind are not replayed.
        Replay([](const std::string& key) {
            return FromStoredText<int>(key) && key != RoomPropertiesKeys::StartGame.text();
        });
    }

    // Only lambdas without captures fit this parameter. The room must exist, which the filter has
    // checked.
    void Replay(bool (*selects)(const std::string& key)) {
        for (const auto& [key, value] : RoomClient::instance().CurrentRoom()->properties) {
            if (selects(key)) {
                game.Create<RoomPropertiesThatChanged>(key, TextOf(value));
            }
        }
    }
};

struct CreateReconnectComponentSystem : ReactiveSystem<Added<GameLaunched>> {
    // Both keys are needed: the name says where to return, the time whether it is still worth it.
    // Forget deletes both, so an expired record is judged only once.
    bool Filter(Entity) {
        return engine.preferences.HasKey(LocalSetting::LastRoomName) &&
               engine.preferences.HasKey(LocalSetting::PauseGameTime);
    }

    void Execute(Batch) {
        if (PauseRecord::IsRecent()) {
            game.Raise<PlayerCanReconnectLastGame>();
        } else {
            PauseRecord::Forget();
        }
    }
};

struct ReconnectGameSystem : ReactiveSystem<Added<ReconnectGame>> {
    void Execute(Batch) {
        // If no mode was stored, the match counts as offline. The mode is set before the request,
        // so that the connection is asked for in the restored mode.
        const bool wasOnline = ReadPreference(LocalSetting::LastGameModeIsOnline, false);
        SetOnlineMode(wasOnline);
        game.Raise<RequestConnectToRoomServer>();
        // Offline there is no wait to explain.
        if (wasOnline) {
            SendSignal(Signals::Rejoining);
        }
    }
};

template <class Report>
struct RejoinSystem : ReactiveSystem<Added<Report>> {
    // JoinedRoom and OnDisconnected also occur in ordinary matchmaking, and there they must not
    // count as the outcome of a rejoin.
    bool Filter(GameEntity) { return this->game.template Has<ReconnectGame>(); }
};

struct CreateStartAfterRejoinRoomSystem : RejoinSystem<JoinedRoom> {
    void Execute(Batch) {
        core.Create<ReconnectSuccessful>();
        // Start sets off the same systems as in a new match, and later the replay of the room's
        // properties.
        game.Raise<Start>();
        if (core.Has<FakeOnline>()) {
            core.Raise<BotLevel3>();
        }
    }
};

struct JoinRoomFailedInReconnectSystem : RejoinSystem<OnDisconnected> {
    void Execute(Entity report) {
        core.Create<ReconnectFailed>(std::string(NameOf(report.Get<OnDisconnected>().value)));
    }
};

}  // namespace

Feature RoomReplayFeature() { return Feature::Of<RoomPropertiesAfterReconnectSystem>(); }

Feature ReconnectFeature() {
    return Feature::Of<CreateReconnectComponentSystem, ReconnectGameSystem,
                       CreateStartAfterRejoinRoomSystem, JoinRoomFailedInReconnectSystem>();
}

}  // namespace zidu
