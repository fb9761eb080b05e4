#pragma once

#include <optional>
#include <string>

#include "platform/rooms/room.h"
#include "shell/component.h"

namespace zidu {

// Asks for a connection, or for offline mode.
struct RequestConnectToRoomServer : GameComponent<Unique> {};
struct ConnectedToMaster : GameComponent<Unique> {};
// Its holder carries the matchmaking Timer.
struct MatchMaking : GameComponent<Unique, AnyAdded> {};
struct CanCancelMatchMaking : CoreComponent<Unique, AnyAdded, AnyRemoved> {};
struct CancelMatchMaking : CoreComponent<AnyAdded, DestroyAtCleanup> {};
// The room is complete.
struct MatchFound : GameComponent<Unique, AnyAdded> {};
struct MatchFoundTime : CoreComponent<Unique, DestroyAtCleanup> {
    double value = 0;
};

struct CreatedRoom : GameComponent<Unique> {};
struct CreateRoomFailed : GameComponent<AnyAdded> {};
struct JoinedRoom : GameComponent<Unique, AnyAdded> {};
struct JoinedRoomFailed : GameComponent<> {};
struct LeftRoom : GameComponent<Unique> {};
struct MasterClientSwitched : GameComponent<> {};
struct PlayerEnteredRoom : GameComponent<AnyAdded> {
    RoomPlayer value;
};
struct PlayerLeftRoom : GameComponent<> {
    RoomPlayer value;
};

// The same change may come more than once. A value that is not text is missing.
struct RoomPropertiesThatChanged : GameComponent<DestroyAtCleanup> {
    std::string key;
    std::optional<std::string> value;
};
struct PlayerPropertiesThatChanged : GameComponent<> {
    RoomPlayer playerIdValue;
    std::string key;
    std::optional<std::string> value;
};

struct OnDisconnected : GameComponent<Unique> {
    DisconnectCause value{};
};
struct DisconnectInMatchMaking : GameComponent<Unique, AnyAdded, DestroyAtCleanup> {};
struct DisconnectInGame : GameComponent<Unique, AnyAdded, DestroyAtCleanup> {};

}  // namespace zidu
