#pragma once

#include "shell/systems.h"

namespace zidu {

// The rules, in running order.
Feature RoomStateFeature();
Feature OwedStepFeature();
Feature CardFeature();
Feature EndGameFeature();
Feature DealCardFeature();
Feature ZiduFeature();
Feature TurnFeature();
Feature RoundFeature();

// The publishers.
Feature SetCustomRoomPropertiesFeature();

}  // namespace zidu
