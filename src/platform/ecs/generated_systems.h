#pragma once

#include "platform/ecs/feature.h"

namespace zidu::ecs {

// One system for each event that the world's components declare: by component name without
// regard to case, late events last, a component's own events in their declared order.
Feature EventSystems(Storage& storage);

// Ends the world's one-frame components in the clean-up step.
Feature CleanupSystems(Storage& storage);

}  // namespace zidu::ecs
