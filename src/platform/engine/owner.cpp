/*
 * Starts tasks, delays and tweens on the current engine's scheduler under this owner's token; with
 * no engine current, these calls throw.
 */
#include "platform/engine/owner.h"

#include "platform/engine/engine.h"

namespace zidu {

Tween Owner::Run(Task task) const {
    return Engine::Current().scheduler.Run(token(), std::move(task));
}

Tween Owner::After(Seconds delay, std::function<void()> step) const {
    // A delay is an animation with nothing to apply, whose completion runs the step.
    return Animate(delay, nullptr).OnComplete(std::move(step));
}

Tween Owner::Animate(Seconds span, std::function<void(double)> apply) const {
    return Engine::Current().scheduler.Animate(token(), span, std::move(apply));
}

}  // namespace zidu
