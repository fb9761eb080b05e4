#pragma once

#include <string_view>

#include "shell/contexts.h"

// The room's list of the seats that the master's bots play. Changes start from the list as it was
// last written, so that two within one round trip do not erase each other.
namespace zidu {

// Online the list decides, since it changes hands a moment before the BotPlayer flag does.
bool IsPlayedByBot(GameEntity player);

// Logs and skips a user without a seat, and a list that is not four integers.
void PublishBotSeat(std::string_view userId, bool playedByBot);

// Makes good the comings and goings that no master was there to note.
void PublishBotSeatsOfRoom();

}  // namespace zidu
