#pragma once

#include <functional>

#include "platform/engine/engine.h"

namespace zidu::ZiduTweenExtension {

// Runs `onComplete` once, `time` later and never synchronously. It cannot be cancelled and
// outlives its caller, so it must capture only what lives as long as the application, or handles.
inline void DummyCoroutine(Seconds time, std::function<void()> onComplete) {
    Engine::Current().detached.After(time, std::move(onComplete));
}

}  // namespace zidu::ZiduTweenExtension
