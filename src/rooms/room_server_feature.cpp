/*
 * Takes a connection request to a found match. RequestConnectToRoomServer leads to a connection or
 * to offline mode, ConnectedToMaster to a random join or back to the interrupted room, and
 * MatchFound marks the room as complete. OnlineGame and OfflineGame in the core world decide which
 * of the paired systems responds. Two more systems clean up, one after a cancelled search and one
 * after a refused rejoin.
 */
#include "rooms/room_server_service.h"
#include "rooms/rooms_features.h"
#include "shell/components/analytics.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/timers.h"
#include "shell/config/game_config_service.h"
#include "shell/local_settings.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

struct ConnectedToRoomServerSystem : ReactiveSystem<Added<RequestConnectToRoomServer>> {
    bool Filter(Entity) { return core.Has<OnlineGame>(); }
    void Execute(Batch) {
        core.Clear<CanCancelMatchMaking, BotPlayersBeforeStart>();
        RoomClient& client = RoomClient::instance();
        // The id has to be set before Connect for the connection to use it. Without a saved id,
        // SetUserId is not called at all.
        if (ISaveService& save = EconomyServices::Saves(); save.HasKey(LocalSetting::UserId)) {
            client.SetUserId(save.GetString(LocalSetting::UserId, ""));
        }
        client.Connect();
        core.Create<MatchMakingClickEvent>();
    }
};

struct ConnectedToRoomServerInOfflineModeSystem
    : ReactiveSystem<Added<RequestConnectToRoomServer>> {
    bool Filter(Entity) { return core.Has<OfflineGame>(); }
    void Execute(Batch) {
        RoomClient::instance().EnterOfflineMode();
        core.Clear<BotPlayersBeforeStart>();
    }
};

struct MatchMakingOnConnectingToMasterSystem : ReactiveSystem<Added<ConnectedToMaster>> {
    void Execute(Batch) {
        RoomServerService& room_server = RoomServerService::instance();
        // Going back to an old room is no search: returning here leaves MatchMaking unraised, and
        // CreateMatchFoundWithJoinedRoomSystem requires it.
        if (game.Has<ReconnectGame>() || core.Has<PauseInGame>()) {
            room_server.Reconnect();
            return;
        }
        RoomClient::instance().JoinRandomRoom(room_server.GetRoomPropertyForJoinRoom(),
                                              room_server.ExpectedRoomSize());
        game.Raise<MatchMaking>().Replace<Timer>(0.0);
    }
};

// Someone who comes back to a running match also enters a full room, and finds no new match.
struct CreateMatchFoundWithJoinedRoomSystem : ReactiveSystem<Added<PlayerEnteredRoom>> {
    bool Filter(Entity) { return core.Has<OnlineGame>() && game.Has<MatchMaking>(); }
    void Execute(Batch) {
        RoomClient& client = RoomClient::instance();
        const Room* room = client.CurrentRoom();
        // The count has to be exact. With an expected size of 4, the arrivals that make two and
        // three return here, and the one that makes four goes on to MatchFound.
        if (!room ||
            std::ssize(room->players) != RoomServerService::instance().ExpectedRoomSize()) {
            return;
        }
        game.Raise<MatchFound>();
        // From now on DisconnectRoomServerSystem ignores a disconnect, as its filter needs this
        // flag.
        core.Clear<CanCancelMatchMaking>();
        const ZiduConfig& config = GameConfigService::instance().config;
        client.SetRoomTtl(config.playerTTL, config.emptyRoomTTL);

        const GameEntity search = game.Holder<MatchMaking>();
        // Removing the Timer once it is copied keeps a later run from overwriting MatchFoundTime.
        if (const Timer* timer = search.Find<Timer>()) {
            core.Replace<MatchFoundTime>(timer->value);
            search.Remove<Timer>();
        }
    }
};

struct CreateMatchFoundWithJoinedRoomInOfflineModeSystem : ReactiveSystem<Added<JoinedRoom>> {
    bool Filter(Entity) { return core.Has<OfflineGame>(); }
    // Offline the join itself completes the room, with no other player to wait for.
    void Execute(Batch) { game.Raise<MatchFound>(); }
};

// Follows the matchmaking screen's cancel button.
struct DisconnectRoomServerSystem : ReactiveSystem<Added<OnDisconnected>> {
    bool Filter(Entity report) {
        return report.Get<OnDisconnected>().value == DisconnectCause::DisconnectByClientLogic &&
               core.Has<CanCancelMatchMaking>();
    }
    void Execute(Batch) {
        core.Clear<CanCancelMatchMaking>();
        // Clearing the request as well lets the next one count as newly added.
        game.Clear<ConnectedToMaster, JoinedRoom, MatchMaking, RequestConnectToRoomServer>();
    }
};

// Only a rejoin asks for a room by name. The room is gone, or the seat in it has expired.
struct GiveUpRefusedRejoinSystem : ReactiveSystem<Added<JoinedRoomFailed>> {
    void Execute(Batch) {
        // With the name gone, an online Reconnect goes to the menu instead of asking for the same
        // room again.
        engine.preferences.DeleteKey(LocalSetting::LastRoomName);
        engine.preferences.DeleteKey(LocalSetting::PauseGameTime);
        core.Create<BackToMainMenu>();
    }
};

}  // namespace

// Offline every answer comes inside its call, so this order takes a request to a seated table
// within one frame.
Feature RoomServerFeature() {
    Feature feature =
        Feature::Of<ConnectedToRoomServerSystem, ConnectedToRoomServerInOfflineModeSystem,
                    MatchMakingOnConnectingToMasterSystem, CreateMatchFoundWithJoinedRoomSystem,
                    CreateMatchFoundWithJoinedRoomInOfflineModeSystem, DisconnectRoomServerSystem,
                    GiveUpRefusedRejoinSystem>();
    feature.Add(SeatWritersFeature());
    return feature;
}

}  // namespace zidu
