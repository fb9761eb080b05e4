#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/room.h"
#include "shell/cards.h"

// The texts of the match's room properties. Any member of a room may write anything, so each
// parser gives nothing unless the whole text is well formed.
namespace zidu {

// "" when the key is absent or holds an integer.
std::string_view TextAt(const PropertyTable& table, RoomKey key);

// From `low` to `high`, both included.
std::optional<int> ParseNumber(std::string_view text, int low, int high);
std::optional<int> ParseSeat(std::string_view text);
std::optional<ZiduType> ParseTrump(std::string_view text);
std::optional<CardSymbolType> ParseLedSuit(std::string_view text);
// Distinct card ids; "" is the empty list.
std::optional<std::vector<int>> ParseCards(std::string_view text);
// One integer for each seat, non-zero where a bot plays.
std::optional<std::vector<int>> ParseBotSeats(std::string_view text);
// Two user ids, which refer to `text`.
std::optional<std::vector<std::string_view>> ParseTeam(std::string_view text);

std::string ListText(std::span<const int> numbers);
std::string TeamText(std::string_view firstUserId, std::string_view secondUserId);
// The room's clock is written in its own steps, whole milliseconds, and read back in them, so that
// a moment that is written out and read back is that very moment: a turn's time starts in the
// frame that reaches it, not one later for a rounding error.
std::string ClockText(double seconds);
// From a moment that ClockText wrote to `now`, in seconds. None unless the text is a number.
std::optional<double> SecondsSince(std::string_view clockText, double now);

}  // namespace zidu
