#pragma once

#include <functional>

#include "platform/engine/event.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/scheduler.h"

namespace zidu {

// Whatever an owner begins ends with it, or at CancelAll(). Views and services are owners; hold
// one as a member for a set of steps that must be cancelled together.
class Owner : public Lifetime {
public:
    // Runs the task up to its first wait before returning.
    Tween Run(Task task) const;

    // Never synchronous: even no delay waits for the next frame.
    Tween After(Seconds delay, std::function<void()> step) const;

    // Calls `apply` each frame with the eased progress from 0 to 1; out-quad unless set otherwise.
    Tween Animate(Seconds span, std::function<void(double)> apply) const;

    template <class Value, class Apply>
    Tween Animate(Value from, Value to, Seconds span, Apply apply) const {
        return Animate(span, [from, to, apply = std::move(apply)](double progress) {
            apply(progress == 1 ? to : static_cast<Value>(from + (to - from) * progress));
        });
    }
};

}  // namespace zidu
