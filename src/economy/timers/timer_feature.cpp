#include "economy/economy_features.h"
#include "shell/components/persistent_timers.h"

namespace zidu {
namespace {

bool HasRunOut(FoundationEntity timer) {
    const double value = timer.Get<GFTimer>().value;
    return timer.Has<GFTimerAscending>() ? value >= timer.Get<GFTimerDuration>().value : value <= 0;
}

// It counts up for ever.
bool IsStopwatch(FoundationEntity timer) {
    return timer.Has<GFTimerAscending>() && timer.Get<GFTimerDuration>().value <= 0;
}

struct GFDeltaTimeSystem : System {
    void Execute() { foundation.Replace<GFTimerDeltaTime>(engine.clock.Delta().count()); }
};

struct UpdateGFTimersSystem : ReactiveSystem<Added<GFTimerDeltaTime>> {
    void Execute(Batch) {
        const double delta = foundation.Get<GFTimerDeltaTime>().value;
        for (const Entity entity : foundation.With<GFTimer>()) {
            if (!entity.Has<GFTimerPause>()) {
                const GFTimer timer = entity.Get<GFTimer>();
                const double step = entity.Has<GFTimerAscending>() ? delta : -delta;
                entity.Replace<GFTimer>(timer.timerId, timer.value + step);
            }
        }
    }
};

struct CreateFinishedTimerSystem : ReactiveSystem<Added<GFTimer>> {
    bool Filter(Entity timer) {
        return !timer.Has<GFTimerFinished>() && !timer.Has<GFTimerPause>();
    }
    void Execute(Entity timer) {
        if (HasRunOut(timer) && !IsStopwatch(timer)) {
            timer.Add<GFTimerFinished>(std::string(timer.Get<GFTimer>().timerId));
        }
    }
};

struct UpdateFinishedTimerWithDurationChangedSystem : ReactiveSystem<Added<GFTimerDuration>> {
    void Execute(Entity timer) {
        if (!HasRunOut(timer)) {
            timer.Clear<GFTimerFinished>();
        }
    }
};

}  // namespace

Feature GameFoundationTimerFeature() {
    return Feature::Of<GFDeltaTimeSystem, UpdateGFTimersSystem, CreateFinishedTimerSystem,
                       UpdateFinishedTimerWithDurationChangedSystem>();
}

}  // namespace zidu
