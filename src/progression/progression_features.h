#pragma once

#include "shell/systems.h"

namespace zidu {

Feature StatisticsFeature();
Feature LevelUpFeature();

}  // namespace zidu
