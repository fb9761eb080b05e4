#pragma once

#include "platform/ecs/feature.h"

namespace zidu {

// Completed store purchases: the adapter's start, recovery, counting and rewards.
ecs::Feature StorePurchaseFeature();

}  // namespace zidu
