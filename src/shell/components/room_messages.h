#pragma once

#include <string>

#include "shell/component.h"

namespace zidu {

// Carries RoomServerMessageTurn.
struct RoomServerMessage : GameComponent<Unique> {};
// Pass the turn on.
struct RoomServerMessageTurn : GameComponent<RemoveAtCleanup> {};
// On the card to publish as played.
struct RoomServerMessageSelectedCard : GameComponent<RemoveAtCleanup> {};
// The trick is complete.
struct RoomServerMessagePlayerDeck : GameComponent<Unique, RemoveAtCleanup> {};
// The user id of the player who leaves.
struct RoomServerMessagePlayerLeaveGame : GameComponent<RemoveAtCleanup> {
    std::string value;
};

}  // namespace zidu
