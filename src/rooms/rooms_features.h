#pragma once

#include "shell/systems.h"

namespace zidu {

// From the request to connect to a complete room with every seat written.
Feature RoomServerFeature();
Feature SeatWritersFeature();
// Binds the room's seats to the screen's slots.
Feature SeatReaderFeature();
// Raises SetBotSpotId; a member of PlayersSpotFeature.
Feature BotSeatMarkerFeature();

Feature SetPlayerPropertiesFeature();
Feature OfflineRestoreFeature();

}  // namespace zidu
