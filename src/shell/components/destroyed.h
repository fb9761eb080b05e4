#pragma once

#include "shell/component.h"

namespace zidu {

// Each world has its own. An entity that carries one goes at the end of the frame, after its own
// listeners have heard of it.
struct CoreLegacyDestroyed : CoreComponent<SelfAdded, DestroyAtCleanup> {};
struct GameLegacyDestroyed : GameComponent<SelfAdded, DestroyAtCleanup> {};
// Nothing sets these.
struct CoreDestroyed : CoreComponent<DestroyAtCleanup> {};
struct GameDestroyed : GameComponent<DestroyAtCleanup> {};

}  // namespace zidu
