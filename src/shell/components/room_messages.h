#pragma once

#include <string>

#include "shell/component.h"

namespace zidu {

// Carries PhotonMessageTurn.
struct PhotonMessage : GameComponent<Unique> {};
// Pass the turn on.
struct PhotonMessageTurn : GameComponent<RemoveAtCleanup> {};
// On the card to publish as played.
struct PhotonMessageSelectedCard : GameComponent<RemoveAtCleanup> {};
// The trick is complete.
struct PhotonMessagePlayerDeck : GameComponent<Unique, RemoveAtCleanup> {};
// The user id of the player who leaves.
struct PhotonMessagePlayerLeaveGame : GameComponent<RemoveAtCleanup> {
    std::string value;
};

}  // namespace zidu
