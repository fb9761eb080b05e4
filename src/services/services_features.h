#pragma once

#include "shell/systems.h"

namespace zidu {

Feature AudioFeature();
Feature HapticsFeature();

}  // namespace zidu
