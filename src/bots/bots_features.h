#pragma once

#include "shell/systems.h"

namespace zidu {

Feature BotFeature();

}  // namespace zidu
