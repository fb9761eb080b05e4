#pragma once

#include "shell/component.h"

namespace zidu {

// Raised once, when the main scene starts.
struct GameLaunched : GameComponent<> {};
// Set during the launch frame, so that settings being loaded are not written back.
struct SetGameLoadingData : CoreComponent<Unique, DestroyAtCleanup> {};

}  // namespace zidu
