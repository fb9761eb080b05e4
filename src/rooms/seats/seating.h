#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rooms/room.h"
#include "shell/cards.h"

// Who sits where, as the room's seat keys say it.
namespace zidu {

// The first two people in a room are partners.
inline constexpr std::array kSeatFillOrder{1, 3, 2, 4};

// What a seat key holds, besides a user id or a bot's id.
inline constexpr std::string_view kOfflinePlayerId = "player";
inline constexpr std::string_view kVacatedSeat = "playerLeave";

RoomKey SeatKey(int seat);
RoomKey SeatRecordKey(int seat);
// None for any key but the four seat keys.
std::optional<int> SeatOfKey(std::string_view key);

std::string BotIdOf(int seat);
constexpr bool IsBotId(std::string_view userId) {
    return userId.find("bot") != std::string_view::npos;
}

// None while the seat is empty or vacated.
const std::string* OccupantOf(const Room& room, int seat);
std::optional<int> SeatHeldBy(const Room& room, std::string_view userId);
// A member, and not an inactive one.
bool IsPresent(const Room& room, std::string_view userId);

// The seat that a member takes on joining. None when every seat is spoken for.
std::optional<int> SeatForActor(const Room& room, int actorNumber);

// Counted from 0 at the local player's own seat.
constexpr int SeatInSlot(int ownSeat, int slot) { return (ownSeat - 1 + slot) % kSeatCount + 1; }

}  // namespace zidu
