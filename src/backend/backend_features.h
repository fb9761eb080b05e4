#pragma once

#include "shell/systems.h"

namespace zidu {

// The first group under AllFeature: the backend's entity, then the server configuration and the
// update check, which sit behind InitializeBackendSystem in this group.
Feature BackendFeature();
// The second: keeps the player's profile in the backend account.
Feature ZiduBackendFeature();

}  // namespace zidu
