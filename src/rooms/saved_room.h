#pragma once

#include <string>
#include <string_view>

#include "protocol/property_table.h"

// The form in which a paused offline match is kept: its room's properties as one JSON object.
namespace zidu {

std::string SavedRoomText(const PropertyTable& properties);
// Empty unless the text is an object of texts and integers.
PropertyTable ParseSavedRoom(std::string_view text);

}  // namespace zidu
