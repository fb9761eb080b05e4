#pragma once

#include "shell/component.h"

namespace zidu {

// All in seconds.
struct DeltaTime : GameComponent<Unique> {
    double value = 0;
};
// The time spent in the step that the entity waits for; negative before the step begins.
struct Timer : GameComponent<AnyAdded, SelfAdded, SelfRemoved> {
    double value = 0;
};
struct CoreTimer : CoreComponent<AnyAdded, SelfAdded, SelfRemoved> {
    double value = 0;
};

// On the entity whose timer passed its limit in this frame.
struct TimeOut : GameComponent<Unique, RemoveAtCleanup> {};

}  // namespace zidu
