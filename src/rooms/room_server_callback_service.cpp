/*
 * Subscribes to the room client's events and turns them into components in the game world, where
 * reactive systems such as those of RoomServerFeature pick them up. Both groups of listeners are
 * set up in the constructor. A failed random join is the exception: it raises nothing and goes
 * straight on to creating a room.
 */
#include "rooms/room_server_callback_service.h"

#include "rooms/room_server_service.h"
#include "shell/components/connection.h"
#include "shell/services/ad_controller.h"
#include "shell/zidu_app.h"

namespace zidu {

RoomServerCallbackService::RoomServerCallbackService() {
    ListenToConnection(RoomClient::instance());
    ListenToMembers(RoomClient::instance());
}

void RoomServerCallbackService::ListenToConnection(RoomClient& client) {
    client.onConnectedToMaster.Subscribe(*this, [this] {
        Log::Info("ConnectedToMaster");
        RaiseAfresh<ConnectedToMaster>();
        // No app-open ad interrupts a match; the way back to the menu allows it again.
        if (auto* ads = FindAdController()) {
            ads->DisableAppOpen();
        }
    });
    client.onDisconnected.Subscribe(*this, [this](DisconnectCause cause) {
        Log::Info("{}", NameOf(cause));
        // The cause goes along because DisconnectRoomServerSystem resets the search only for
        // DisconnectByClientLogic.
        game.Replace<OnDisconnected>(cause);
    });
    client.onCreatedRoom.Subscribe(*this, [this] { RaiseAfresh<CreatedRoom>(); });
    client.onCreateRoomFailed.Subscribe(
        *this, [this](const std::string&) { game.Create<CreateRoomFailed>(); });
    client.onJoinedRoom.Subscribe(*this, [this] {
        Log::Info("JoinedRoom");
        RaiseAfresh<JoinedRoom>();
    });
    client.onJoinRoomFailed.Subscribe(*this, [this](const std::string& message) {
        Log::Info("Joining the room failed: {}", message);
        game.Create<JoinedRoomFailed>();
    });
    // Finding no room is a normal outcome of a search. The room created here carries the
    // properties that the search asked for, so the next player with the same filter can find it.
    client.onJoinRandomFailed.Subscribe(*this, [](const std::string&) {
        Log::Info("No open room matched");
        RoomServerService::instance().CreateRoom();
    });
    client.onLeftRoom.Subscribe(*this, [this] { game.Raise<LeftRoom>(); });
}

void RoomServerCallbackService::ListenToMembers(RoomClient& client) {
    client.onPlayerEnteredRoom.Subscribe(*this, [this](const RoomPlayer& player) {
        Log::Info("RemotePlayerJoinedRoom");
        game.Create<PlayerEnteredRoom>(player);
    });
    client.onPlayerLeftRoom.Subscribe(
        *this, [this](const RoomPlayer& player) { game.Create<PlayerLeftRoom>(player); });
    client.onMasterClientSwitched.Subscribe(*this, [this](const RoomPlayer& master) {
        Log::Info("Maste CLient SWItched!!!!!!!!!!{}", master.actorNumber);
        game.Create<MasterClientSwitched>();
    });
    client.onPlayerPropertiesChanged.Subscribe(
        *this, [this](const RoomPlayer& player, const PropertyTable& changes) {
            // Makes one entity per key, so a change of three keys gives three, each with its value
            // as text.
            for (const auto& [key, value] : changes) {
                game.Create<PlayerPropertiesThatChanged>(player, key, TextOf(value));
            }
        });
}

}  // namespace zidu
