#pragma once

#include "shell/contexts.h"

namespace zidu {

class GFTimerView;

// A handle for setting a persistent timer up. It is a plain value, with nothing to release.
class GfTimerBuilder {
public:
    explicit GfTimerBuilder(FoundationEntity timer) : timer_(timer) {}

    FoundationEntity entity() const { return timer_; }

    // These two start the count over only on a timer that has just been made.
    GfTimerBuilder SetDuration(double duration) const;
    GfTimerBuilder SetDecending() const;

    GfTimerBuilder AddView(GFTimerView* view) const;
    GfTimerBuilder Destroy() const;

    // A pause is not saved: after a restart the paused time counts too.
    GfTimerBuilder Pause() const;
    GfTimerBuilder Resume() const;
    // Pauses it for so long by the wall clock.
    GfTimerBuilder Freeze(Seconds freezeSeconds) const;

private:
    GfTimerBuilder RestartIfNew() const;

    FoundationEntity timer_;
};

}  // namespace zidu
