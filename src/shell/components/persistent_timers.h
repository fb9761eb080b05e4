#pragma once

#include "shell/components/foundation.h"

namespace zidu {

// The seconds since the start when ascending, else the seconds left. It runs on past its end.
struct GFTimer : FoundationComponent<SelfAdded> {
    std::string_view timerId;  // kept by the timer service, so that a tick allocates nothing
    double value = 0;
    static constexpr std::tuple kPrimaryKeys{&GFTimer::timerId};
};
struct GFTimerDuration : FoundationComponent<SelfAdded> {
    double value = 0;
};
// In Unix seconds.
struct GFTimerStartTime : FoundationComponent<> {
    std::int64_t value = 0;
};
struct GFTimerAscending : FoundationComponent<> {};
// Made in this run, and not asked for again since.
struct GFNewTimer : FoundationComponent<> {};
struct GFTimerPause : FoundationComponent<> {};
struct GFTimerFinished : FoundationComponent<SelfAdded> {
    std::string timerId;
};
struct GFTimerDeltaTime : FoundationComponent<Unique> {
    double value = 0;
};

}  // namespace zidu
