#pragma once

#include "shell/systems.h"

namespace zidu {

Feature StatisticsFeature();
Feature LevelUpFeature();
// What follows the player's level, a frame later.
Feature LevelUnlocksFeature();
Feature CardGameDailyGiftFeature();
// The level hook of the tile pass, which runs before the daily gift's.
Feature ActiveTilePassFeature();
Feature TilePassFeature();

}  // namespace zidu
