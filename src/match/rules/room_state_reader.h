#pragma once

#include <string_view>

#include "platform/rooms/room.h"

namespace zidu {

// Applies one match property to the worlds; other keys are ignored. Returns false, having changed
// nothing, when the value is malformed or names a player who is not there.
bool ApplyRoomProperty(RoomKey key, std::string_view value);

}  // namespace zidu
