/*
 * Keeps the economy's persistent timers: one entity per id while the app runs, and saved start
 * time, duration and direction between runs. GetTimer() tries the entity, then the save, then
 * makes a new timer. While the app is in front the timer systems move the values each frame;
 * CatchUp() adds the time that passed during an application pause.
 */
#include "economy/timers/time_service.h"

#include "economy/timers/saved_timer.h"
#include "shell/components/persistent_timers.h"
#include "shell/life_cycle.h"

namespace zidu {

EconomyTimeService::EconomyTimeService() {
    auto& lifeCycle = Service<IZiduLifeCycleService>();
    lifeCycle.onApplicationPause.Subscribe(*this, [this] { pausedAt_ = CurrentDateTime(); });
    lifeCycle.onApplicationResume.Subscribe(*this, [this] { CatchUp(); });
}

std::int64_t EconomyTimeService::CurrentTime() {
    return floor<std::chrono::seconds>(CurrentDateTime()).time_since_epoch().count();
}

// Safe to call repeatedly with the same id: it does not restart a timer, and it ignores the given
// duration and direction once the id is known.
EconomyTimerBuilder EconomyTimeService::GetTimer(std::string_view timerId, double duration,
                                                 bool isDescending) {
    if (const auto running = foundation.EntityWith<&EconomyTimer::timerId>(timerId)) {
        return EconomyTimerBuilder(running.Clear<EconomyNewTimer>());
    }
    const SavedTimer saved(timerId);
    if (saved.Exists()) {
        return EconomyTimerBuilder(
            CreateTimer(timerId, saved.StartTime(), saved.Duration(), saved.IsAscending()));
    }
    const std::int64_t now = CurrentTime();
    saved.SetStartTime(now);
    saved.SetAscending(!isDescending);
    saved.SetDuration(duration);
    const auto timer = CreateTimer(timerId, now, duration, !isDescending);
    // The flag lets the builder start the count over while the timer is being set up; the next
    // GetTimer() for this id clears it.
    return EconomyTimerBuilder(timer.Raise<EconomyNewTimer>());
}

bool EconomyTimeService::HasTimer(std::string_view timerId) {
    return foundation.EntityWith<&EconomyTimer::timerId>(timerId) || SavedTimer(timerId).Exists();
}

void EconomyTimeService::DestroyTimer(std::string_view timerId) {
    if (const auto timer = foundation.EntityWith<&EconomyTimer::timerId>(timerId)) {
        // The entity stays until the end of the frame, under an id that nobody asks for.
        const std::string& spareId = *ids_.insert(fmt::format("destroyed {}", ids_.size())).first;
        // The old id is freed at once, so a timer of the same name can be made in this very frame
        // without finding the dying one.
        timer.Replace<EconomyTimer>(spareId, timer.Get<EconomyTimer>().value)
            .Raise<EconomyDestroyed>();
    }
    SavedTimer(timerId).Delete();
}

FoundationEntity EconomyTimeService::CreateTimer(std::string_view timerId, std::int64_t startTime,
                                                 double duration, bool ascending) {
    const double elapsed = static_cast<double>(CurrentTime()) - static_cast<double>(startTime);
    // EconomyTimer goes on last, so an entity found by it already has its duration and direction.
    // A descending timer of 30 seconds restored after 50 starts at -20, which the timer systems
    // then mark as finished.
    return foundation.Create<EconomyTimerStartTime>(startTime)
        .Add<EconomyTimerDuration>(duration)
        .SetFlag<EconomyTimerAscending>(ascending)
        .Add<EconomyTimer>(*ids_.emplace(timerId).first, ascending ? elapsed : duration - elapsed);
}

void EconomyTimeService::CatchUp() {
    // The pause of a run that was killed is in the restored values already.
    const auto pausedAt = std::exchange(pausedAt_, std::nullopt);
    if (!pausedAt) {
        return;
    }
    const double elapsed = std::max(0.0, Seconds(CurrentDateTime() - *pausedAt).count());
    for (const FoundationEntity entity : foundation.With<EconomyTimer>()) {
        // A timer paused by its builder stands still through an application pause as well.
        if (!entity.Has<EconomyTimerPause>() && !entity.Has<EconomyDestroyed>()) {
            const EconomyTimer timer = entity.Get<EconomyTimer>();
            // Descending values stop at 0: 20 left and 50 seconds away gives 0, not -30. The
            // change also triggers the check for finished timers.
            entity.Replace<EconomyTimer>(timer.timerId, entity.Has<EconomyTimerAscending>()
                                                            ? timer.value + elapsed
                                                            : std::max(0.0, timer.value - elapsed));
        }
    }
}

}  // namespace zidu
