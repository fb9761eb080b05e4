#pragma once

#include <deque>
#include <string>
#include <vector>

#include "support/harness/raw_client.h"

namespace zidu {

inline constexpr int kRoomSize = 4;

// Writes at an even rate, from each client in turn, and returns how many milliseconds each copy
// took to reach its member. `copies` reach the members of a room for each write; `padding` makes
// each write longer. The clients must sit in rooms, `copies` to a room.
std::vector<double> Drive(std::deque<RawClient>& clients, int perSecond, int writes,
                          int copies = kRoomSize, const std::string& padding = {});

}  // namespace zidu
