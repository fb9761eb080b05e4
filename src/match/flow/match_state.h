#pragma once

#include <string>

namespace zidu {

// A rejoin or a pause holds the match: its clock stands still, and nothing starts or is charged.
bool IsMatchOnHold();

// The local player has given up the match, whose end then pays them nothing: from the confirmation
// until the return to the menu that their quit, once the room has it, brings.
bool IsQuitting();

// From the request for a room until the return to the menu.
bool IsMatchUnderWay();

void SetOnlineMode(bool online);

// The id under which the local player is seated.
std::string OwnUserId();

void RemoveAllSpots();

// Ends the match on this device: stops its waits, clears the table and the game world, and leaves
// the room.
void TearDownMatch();

}  // namespace zidu
