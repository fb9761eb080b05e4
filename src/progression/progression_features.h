#pragma once

#include "shell/systems.h"

namespace zidu {

Feature StatisticsFeature();

}  // namespace zidu
