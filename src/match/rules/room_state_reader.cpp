/*
 * Offers the property to four key readers in turn and stops at the first refusal.
 */
#include "match/rules/room_state_reader.h"

#include "match/rules/reader/key_rules.h"

namespace zidu {

bool ApplyRoomProperty(RoomKey key, std::string_view value) {
    return ApplyMemberKey(key, value) && ApplyPlayKey(key, value) && ApplyPileKey(key, value) &&
           ApplyScoreKey(key, value);
}

}  // namespace zidu
