#pragma once

#include "shell/component.h"

namespace zidu {

// Chosen for the next match.
struct XpBoosterSelected : CoreComponent<Unique, AnyAdded, AnyRemoved> {};
struct TrophyBoosterSelected : CoreComponent<Unique, AnyAdded, AnyRemoved> {};

// A timed booster is running.
struct XpBoosterIsActiveInTimeMode : CoreComponent<Unique, AnyAdded, AnyRemoved> {};
struct TrophyBoosterIsActiveInTimeMode : CoreComponent<Unique, AnyAdded, AnyRemoved> {};

struct ShowSelectBoosterView : CoreComponent<AnyAdded, DestroyAtCleanup> {};

}  // namespace zidu
