#pragma once

#include "shell/systems.h"

namespace zidu {

// The boards' systems, in the order that their requests, listings and checks rely on.
Feature LeaderboardFeature();

}  // namespace zidu
