#pragma once

#include "shell/component.h"

namespace zidu {

// All in seconds.
struct DeltaTime : GameComponent<Unique> {
    double Value = 0;
};
// The time spent in the step that the entity waits for; negative before the step begins.
struct Timer : GameComponent<AnyAdded, SelfAdded, SelfRemoved> {
    double Value = 0;
};
struct CoreTimer : CoreComponent<AnyAdded, SelfAdded, SelfRemoved> {
    double Value = 0;
};

// On the entity whose timer passed its limit in this frame.
struct TimeOut : GameComponent<Unique, RemoveAtCleanup> {};

}  // namespace zidu
