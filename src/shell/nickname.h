#pragma once

#include <QString>
#include <string_view>

namespace zidu {

// What the saved settings and a seat record hold for a player who has never chosen a name.
inline constexpr std::string_view kDefaultNickname = "Guest PLayer";
inline constexpr std::string_view kDefaultSeatName = "GuestPlayer";

// A player's name as the screen shows it. One who has never chosen a name is called so in the
// selected language, and so is a bot that has a name of the bot database; every other name is
// shown as its player typed it.
QString ShownName(std::string_view name, bool bot = false);

}  // namespace zidu
