#pragma once

#include "shell/contexts.h"

namespace zidu {

class EconomyTimerView;

// A handle for setting a persistent timer up. It is a plain value, with nothing to release.
class EconomyTimerBuilder {
public:
    explicit EconomyTimerBuilder(FoundationEntity timer) : timer_(timer) {}

    FoundationEntity entity() const { return timer_; }

    // These two start the count over only on a timer that has just been made.
    EconomyTimerBuilder SetDuration(double duration) const;
    EconomyTimerBuilder SetDescending() const;

    EconomyTimerBuilder AddView(EconomyTimerView* view) const;
    EconomyTimerBuilder Destroy() const;

    // A pause is not saved: after a restart the paused time counts too.
    EconomyTimerBuilder Pause() const;
    EconomyTimerBuilder Resume() const;
    // Pauses it for so long by the wall clock.
    EconomyTimerBuilder Freeze(Seconds freezeSeconds) const;

private:
    EconomyTimerBuilder RestartIfNew() const;

    FoundationEntity timer_;
};

}  // namespace zidu
