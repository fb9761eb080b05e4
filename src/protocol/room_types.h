#pragma once

#include <string>
#include <vector>

#include "protocol/property_table.h"

namespace zidu {

struct RoomPlayer {
    int actorNumber = 0;
    std::string userId;
    bool isInactive = false;  // dropped out, and may still come back
    PropertyTable properties;
};

struct RoomOptions {
    int maxPlayers = 0;
    int playerTtl = 0;     // milliseconds
    int emptyRoomTtl = 0;  // milliseconds
    PropertyTable properties;
    std::vector<std::string> matchmakingKeys;
};

}  // namespace zidu
