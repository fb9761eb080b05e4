/*
 * Applies settings to an economy timer's entity and mirrors duration and direction into the save
 * file. A freeze is a pause followed by a detached wait that resumes the timer. Removal goes
 * through the time service, which also deletes the saved keys.
 */
#include "economy/timers/timer_builder.h"

#include "economy/timers/saved_timer.h"
#include "economy/timers/timer_view.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

// Polls the clock rather than counting frames, so time during which no frames run counts towards
// the freeze.
Task ResumeAt(EconomyTimerBuilder timer, UtcTime time) {
    co_await Until([time] { return Engine::Current().clock.UtcNow() >= time; });
    timer.Resume();
}

}  // namespace

EconomyTimerBuilder EconomyTimerBuilder::SetDuration(double duration) const {
    timer_.Replace<EconomyTimerDuration>(duration);
    SavedTimer(timer_.Get<EconomyTimer>().timerId).SetDuration(duration);
    return RestartIfNew();
}

EconomyTimerBuilder EconomyTimerBuilder::SetDescending() const {
    // The direction must change before the restart below, which picks the starting value from it.
    timer_.Clear<EconomyTimerAscending>();
    SavedTimer(timer_.Get<EconomyTimer>().timerId).SetAscending(false);
    return RestartIfNew();
}

EconomyTimerBuilder EconomyTimerBuilder::AddView(EconomyTimerView* view) const {
    if (view != nullptr) {
        view->InitListeners(timer_);
    }
    return *this;
}

EconomyTimerBuilder EconomyTimerBuilder::Destroy() const {
    // The id text stays alive in the service's set, so it is still valid after the entity has been
    // given its spare id.
    EconomyServices::TimerService().DestroyTimer(timer_.Get<EconomyTimer>().timerId);
    return *this;
}

EconomyTimerBuilder EconomyTimerBuilder::Pause() const {
    return EconomyTimerBuilder(timer_.Raise<EconomyTimerPause>());
}

EconomyTimerBuilder EconomyTimerBuilder::Resume() const {
    return EconomyTimerBuilder(timer_.Clear<EconomyTimerPause>());
}

EconomyTimerBuilder EconomyTimerBuilder::Freeze(Seconds freezeSeconds) const {
    Engine& engine = Engine::Current();
    const UtcTime end = engine.clock.UtcNow() + round<UtcTime::duration>(freezeSeconds);
    // The pause takes effect at once. An earlier Resume() ends it early, and the wait then resumes
    // a timer that is already running.
    engine.detached.Run(ResumeAt(Pause(), end));
    return *this;
}

EconomyTimerBuilder EconomyTimerBuilder::RestartIfNew() const {
    // A restored or already requested timer keeps its count: only its duration or direction
    // changes.
    if (timer_.Has<EconomyNewTimer>()) {
        const double value =
            timer_.Has<EconomyTimerAscending>() ? 0 : timer_.Get<EconomyTimerDuration>().value;
        timer_.Replace<EconomyTimer>(timer_.Get<EconomyTimer>().timerId, value);
    }
    return *this;
}

}  // namespace zidu
