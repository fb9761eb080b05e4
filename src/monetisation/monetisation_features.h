#pragma once

#include "platform/ecs/feature.h"

namespace zidu {

// Completed store purchases: the adapter's start, recovery, counting and rewards.
ecs::Feature StorePurchaseFeature();
// The analytics events, then the user properties: after the settings writers, whose counts the
// events read.
ecs::Feature PrimaryEventsFeature();
ecs::Feature PrimaryUserPropertiesFeature();

}  // namespace zidu
