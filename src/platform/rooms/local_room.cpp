/*
 * Answers room requests for a single local player: a request changes the state, then raises the
 * matching event in the same call. Joining, rejoining and creating all end in CreateRoom, which
 * needs Connect first and replaces an open room without raising onLeftRoom.
 */
#include "platform/rooms/local_room.h"

#include "platform/engine/engine.h"

namespace zidu {

void LocalRoom::Stop() {
    connected_ = false;
    room_.reset();
}

void LocalRoom::Connect() {
    connected_ = true;
    room_.reset();
    events_.onConnectedToMaster.Raise();
}

void LocalRoom::Disconnect() {
    // A repeated call, or one after Stop, reports nothing.
    if (connected_) {
        Stop();
        events_.onDisconnected.Raise(DisconnectCause::DisconnectByClientLogic);
    }
}

void LocalRoom::JoinRandomRoom(const PropertyTable& expected, int maxPlayers) {
    // The expected properties become the new room's own, so the room always matches the request.
    CreateRoom("OfflineGame", {.maxPlayers = maxPlayers, .properties = expected});
}

void LocalRoom::CreateRoom(const std::string& name, const RoomOptions& options) {
    if (!connected_) {
        events_.onCreateRoomFailed.Raise("not connected");
        return;
    }
    room_ = Room{.name = name,
                 .properties = options.properties,
                 .players = {player_},
                 .masterActorNumber = player_.actorNumber,
                 .maxPlayers = options.maxPlayers};
    events_.onCreatedRoom.Raise();
    events_.onJoinedRoom.Raise();
}

void LocalRoom::LeaveRoom() {
    if (room_) {
        room_.reset();
        events_.onLeftRoom.Raise();
    }
}

double LocalRoom::Time() const { return Engine::Current().clock.Now().count(); }

void LocalRoom::SetRoomProperties(const PropertyTable& changes) {
    if (!room_) {
        return;
    }
    room_->properties.Merge(changes);
    // The observer may be empty, and calling an empty std::function throws.
    if (observer_) {
        observer_(changes);
    }
    events_.onRoomPropertiesChanged.Raise(changes);
}

void LocalRoom::SetPlayerProperties(const PropertyTable& changes) {
    // Changes made outside a room are kept here, and CreateRoom copies them into the next one.
    player_.properties.Merge(changes);
    if (room_) {
        // The room holds a copy of the player, which would otherwise keep the old properties.
        room_->players = {player_};
        events_.onPlayerPropertiesChanged.Raise(player_, changes);
    }
}

void LocalRoom::CloseRoom() {
    if (room_) {
        room_->isOpen = false;
    }
}

void LocalRoom::RaiseEvent(int code, const std::string& text) {
    if (room_) {
        events_.onRoomEvent.Raise(code, text, player_.actorNumber);
    }
}

}  // namespace zidu
