#pragma once

#include "shell/systems.h"

namespace zidu {

Feature StatisticsFeature();
Feature LevelUpFeature();
// What follows the player's level, a frame later.
Feature VididuSidePackagesFeature();
Feature CardGameDailyGiftFeature();

}  // namespace zidu
