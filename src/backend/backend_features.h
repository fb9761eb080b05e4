#pragma once

#include "shell/systems.h"

namespace zidu {

// The first group under AllFeature: the backend's entity, then the server configuration and the
// update check, which sit behind InitlizeNakamaSystem in this group.
Feature NakamaFeature();
// The second: keeps the player's profile in the backend account.
Feature ZiduNakamaFeature();

}  // namespace zidu
