/*
 * Translates between seat numbers and room keys and works out who sits where from the room alone,
 * keeping no state of its own. The occupant of a key feeds the search for a user's seat, and that
 * search feeds the choice of a seat for a joining member.
 */
#include "rooms/seats/seating.h"

#include <algorithm>
#include <vector>

namespace zidu {
namespace {

constexpr std::array kSeatKeys{RoomKey{"spot_1"}, RoomKey{"spot_2"}, RoomKey{"spot_3"},
                               RoomKey{"spot_4"}};
constexpr std::array kRecordKeys{RoomKey{"PlayerData_1"}, RoomKey{"PlayerData_2"},
                                 RoomKey{"PlayerData_3"}, RoomKey{"PlayerData_4"}};

}  // namespace

// Seats run from 1 to 4; at() throws for any other number.
RoomKey SeatKey(int seat) { return kSeatKeys.at(seat - 1); }
RoomKey SeatRecordKey(int seat) { return kRecordKeys.at(seat - 1); }

std::optional<int> SeatOfKey(std::string_view key) {
    for (const int seat : kSeatFillOrder) {
        if (SeatKey(seat).text() == key) {
            return seat;
        }
    }
    return std::nullopt;
}

std::string BotIdOf(int seat) { return "bot" + std::to_string(seat); }

const std::string* OccupantOf(const Room& room, int seat) {
    const std::string* value = room.Find(SeatKey(seat));
    return value && !value->empty() && *value != kVacatedSeat ? value : nullptr;
}

std::optional<int> SeatHeldBy(const Room& room, std::string_view userId) {
    for (const int seat : kSeatFillOrder) {
        if (const std::string* occupant = OccupantOf(room, seat); occupant && *occupant == userId) {
            return seat;
        }
    }
    return std::nullopt;
}

bool IsPresent(const Room& room, std::string_view userId) {
    return std::ranges::any_of(room.players, [userId](const RoomPlayer& member) {
        return member.userId == userId && !member.isInactive;
    });
}

// Actor numbers are never reused, so after a cancel they run past the fill order. Members whose
// seat write is still on its way are reckoned with, since each works out the same answers.
std::optional<int> SeatForActor(const Room& room, int actorNumber) {
    std::vector<int> freeSeats(kSeatFillOrder.begin(), kSeatFillOrder.end());
    for (const RoomPlayer& member : room.players) {
        // Held seats leave the list before anyone is given one from it, those of inactive members
        // too. The 0 stands for no seat and erases nothing.
        std::erase(freeSeats, SeatHeldBy(room, member.userId).value_or(0));
    }
    for (const RoomPlayer& member : room.players) {
        std::optional<int> seat = SeatHeldBy(room, member.userId);
        if (!seat && !member.isInactive) {
            if (member.actorNumber >= 1 && member.actorNumber <= kSeatCount) {
                seat = kSeatFillOrder[member.actorNumber - 1];
            } else if (!freeSeats.empty()) {
                // If only actors 5 and 6 are in the room, listed in that order and without seats,
                // 5 is reckoned at seat 1 and 6 gets seat 3.
                seat = freeSeats.front();
            }
        }
        // Only members listed before this one have taken seats from the list by now. An inactive
        // member without a seat gets none.
        if (member.actorNumber == actorNumber) {
            return seat;
        }
        std::erase(freeSeats, seat.value_or(0));
    }
    return std::nullopt;
}

}  // namespace zidu
