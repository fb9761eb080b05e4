/*
 * Drives the economy timers frame by frame. The frame's length is stored as a component, whose
 * change makes every unpaused timer step; each changed value is then tested, and a timer that has
 * run out gets a finished flag. A changed duration can take that flag away again.
 */
#include "economy/economy_features.h"
#include "shell/components/persistent_timers.h"

namespace zidu {
namespace {

// Uses >= and <= because steps rarely land on the limit: 0.3 left with a step of 0.5 gives -0.2,
// which has run out.
bool HasRunOut(FoundationEntity timer) {
    const double value = timer.Get<EconomyTimer>().value;
    return timer.Has<EconomyTimerAscending>() ? value >= timer.Get<EconomyTimerDuration>().value
                                              : value <= 0;
}

// It counts up for ever.
bool IsStopwatch(FoundationEntity timer) {
    return timer.Has<EconomyTimerAscending>() && timer.Get<EconomyTimerDuration>().value <= 0;
}

struct EconomyDeltaTimeSystem : System {
    void Execute() { foundation.Replace<EconomyTimerDeltaTime>(engine.clock.Delta().count()); }
};

struct UpdateEconomyTimersSystem : ReactiveSystem<Added<EconomyTimerDeltaTime>> {
    void Execute(Batch) {
        const double delta = foundation.Get<EconomyTimerDeltaTime>().value;
        for (const Entity entity : foundation.With<EconomyTimer>()) {
            if (!entity.Has<EconomyTimerPause>()) {
                const EconomyTimer timer = entity.Get<EconomyTimer>();
                const double step = entity.Has<EconomyTimerAscending>() ? delta : -delta;
                entity.Replace<EconomyTimer>(timer.timerId, timer.value + step);
            }
        }
    }
};

struct CreateFinishedTimerSystem : ReactiveSystem<Added<EconomyTimer>> {
    bool Filter(Entity timer) {
        // Without the first test a finished timer, whose value goes on changing, would get the
        // flag again each frame.
        return !timer.Has<EconomyTimerFinished>() && !timer.Has<EconomyTimerPause>();
    }
    void Execute(Entity timer) {
        // An ascending timer with duration 0 passes HasRunOut() from the start, so stopwatches
        // need their own test.
        if (HasRunOut(timer) && !IsStopwatch(timer)) {
            timer.Add<EconomyTimerFinished>(std::string(timer.Get<EconomyTimer>().timerId));
        }
    }
};

struct UpdateFinishedTimerWithDurationChangedSystem : ReactiveSystem<Added<EconomyTimerDuration>> {
    void Execute(Entity timer) {
        // An ascending timer finished at 60 of 60 and extended to 90 is running again. For a
        // descending one only the value counts.
        if (!HasRunOut(timer)) {
            timer.Clear<EconomyTimerFinished>();
        }
    }
};

}  // namespace

Feature EconomyTimerFeature() {
    return Feature::Of<EconomyDeltaTimeSystem, UpdateEconomyTimersSystem, CreateFinishedTimerSystem,
                       UpdateFinishedTimerWithDurationChangedSystem>();
}

}  // namespace zidu
