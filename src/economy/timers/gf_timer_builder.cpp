/*
 * Changes a timer's entity and, for duration and direction, its saved keys in the same call, so
 * that a restart restores the same settings. Each method returns a builder for the same entity,
 * which lets calls be chained. Pausing is a flag on the entity alone.
 */
#include "economy/timers/gf_timer_builder.h"

#include "economy/timers/gf_timer_view.h"
#include "economy/timers/saved_timer.h"
#include "shell/services/gf_service.h"

namespace zidu {
namespace {

// Takes the timer by value, because the coroutine outlives the builder that started it.
Task ResumeAt(GfTimerBuilder timer, UtcTime time) {
    co_await Until([time] { return Engine::Current().clock.UtcNow() >= time; });
    timer.Resume();
}

}  // namespace

GfTimerBuilder GfTimerBuilder::SetDuration(double duration) const {
    timer_.Replace<GFTimerDuration>(duration);
    SavedTimer(timer_.Get<GFTimer>().timerId).SetDuration(duration);
    // Must come after the duration is replaced, since a descending restart reads it.
    return RestartIfNew();
}

GfTimerBuilder GfTimerBuilder::SetDecending() const {
    timer_.Clear<GFTimerAscending>();
    SavedTimer(timer_.Get<GFTimer>().timerId).SetAscending(false);
    return RestartIfNew();
}

GfTimerBuilder GfTimerBuilder::AddView(GFTimerView* view) const {
    if (view != nullptr) {
        view->InitListiners(timer_);
    }
    return *this;
}

GfTimerBuilder GfTimerBuilder::Destroy() const {
    GFService::TimerService().DestroyTimer(timer_.Get<GFTimer>().timerId);
    return *this;
}

GfTimerBuilder GfTimerBuilder::Pause() const {
    return GfTimerBuilder(timer_.Raise<GFTimerPause>());
}

GfTimerBuilder GfTimerBuilder::Resume() const {
    return GfTimerBuilder(timer_.Clear<GFTimerPause>());
}

GfTimerBuilder GfTimerBuilder::Freeze(Seconds freezeSeconds) const {
    Engine& engine = Engine::Current();
    const UtcTime end = engine.clock.UtcNow() + round<UtcTime::duration>(freezeSeconds);
    // Runs detached, so the freeze ends on time even when no builder or view is left.
    engine.detached.Run(ResumeAt(Pause(), end));
    return *this;
}

GfTimerBuilder GfTimerBuilder::RestartIfNew() const {
    if (timer_.Has<GFNewTimer>()) {
        // A new descending timer made with 60 and then set to 90 starts again from 90; an
        // ascending one starts from 0.
        const double value =
            timer_.Has<GFTimerAscending>() ? 0 : timer_.Get<GFTimerDuration>().value;
        timer_.Replace<GFTimer>(timer_.Get<GFTimer>().timerId, value);
    }
    return *this;
}

}  // namespace zidu
