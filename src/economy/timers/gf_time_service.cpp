/*
 * Makes, finds, restores and destroys persistent timers, each an entity in the foundation world
 * backed by keys in the save file. A request looks for a running entity first, then for saved
 * keys, and only then starts a new timer. Values are worked out from the wall clock, so time away
 * from the app counts. Pausing the application notes the moment, and resuming moves the timers on
 * by the gap.
 */
#include "economy/timers/gf_time_service.h"

#include "economy/timers/saved_timer.h"
#include "shell/components/persistent_timers.h"
#include "shell/life_cycle.h"

namespace zidu {

GfTimeService::GfTimeService() {
    auto& lifeCycle = Service<IDovrekLifeCycleService>();
    lifeCycle.onApplicationPause.Subscribe(*this, [this] { pausedAt_ = CurrentDateTime(); });
    lifeCycle.onApplicationResume.Subscribe(*this, [this] { CatchUp(); });
}

std::int64_t GfTimeService::CurrentTime() {
    return floor<std::chrono::seconds>(CurrentDateTime()).time_since_epoch().count();
}

// The duration and direction passed in matter only for an id that is neither running nor saved;
// otherwise the existing settings win.
GfTimerBuilder GfTimeService::GetTimer(std::string_view timerId, double duration,
                                       bool isDescending) {
    if (const auto running = foundation.EntityWith<&GFTimer::timerId>(timerId)) {
        // From the second request on the timer is no longer new, so changing its duration through
        // the builder leaves its count alone.
        return GfTimerBuilder(running.Clear<GFNewTimer>());
    }
    const SavedTimer saved(timerId);
    if (saved.Exists()) {
        return GfTimerBuilder(
            CreateTimer(timerId, saved.StartTime(), saved.Duration(), saved.IsAscending()));
    }
    const std::int64_t now = CurrentTime();
    saved.SetStartTime(now);
    saved.SetAscending(!isDescending);
    saved.SetDuration(duration);
    const auto timer = CreateTimer(timerId, now, duration, !isDescending);
    return GfTimerBuilder(timer.Raise<GFNewTimer>());
}

bool GfTimeService::HasTimer(std::string_view timerId) {
    return foundation.EntityWith<&GFTimer::timerId>(timerId) || SavedTimer(timerId).Exists();
}

void GfTimeService::DestroyTimer(std::string_view timerId) {
    if (const auto timer = foundation.EntityWith<&GFTimer::timerId>(timerId)) {
        // The entity stays until the end of the frame, under an id that nobody asks for.
        const std::string& spareId = *ids_.insert(fmt::format("destroyed {}", ids_.size())).first;
        timer.Replace<GFTimer>(spareId, timer.Get<GFTimer>().value).Raise<GFDestroyed>();
    }
    SavedTimer(timerId).Delete();
}

FoundationEntity GfTimeService::CreateTimer(std::string_view timerId, std::int64_t startTime,
                                            double duration, bool ascending) {
    // A 60 second timer started 45 seconds ago gets 45 when ascending and 15 when descending.
    // After 100 seconds the descending one gets -40, as nothing is clamped here.
    const double elapsed = static_cast<double>(CurrentTime()) - static_cast<double>(startTime);
    return foundation.Create<GFTimerStartTime>(startTime)
        .Add<GFTimerDuration>(duration)
        .SetFlag<GFTimerAscending>(ascending)
        .Add<GFTimer>(*ids_.emplace(timerId).first, ascending ? elapsed : duration - elapsed);
}

void GfTimeService::CatchUp() {
    // The pause of a run that was killed is in the restored values already.
    const auto pausedAt = std::exchange(pausedAt_, std::nullopt);
    if (!pausedAt) {
        return;
    }
    // A clock set back during the pause counts as no time passed.
    const double elapsed = std::max(0.0, Seconds(CurrentDateTime() - *pausedAt).count());
    for (const FoundationEntity entity : foundation.With<GFTimer>()) {
        if (!entity.Has<GFTimerPause>() && !entity.Has<GFDestroyed>()) {
            const GFTimer timer = entity.Get<GFTimer>();
            entity.Replace<GFTimer>(timer.timerId, entity.Has<GFTimerAscending>()
                                                       ? timer.value + elapsed
                                                       : std::max(0.0, timer.value - elapsed));
        }
    }
}

}  // namespace zidu
