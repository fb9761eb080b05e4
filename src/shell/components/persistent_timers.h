#pragma once

#include "shell/components/foundation.h"

namespace zidu {

// The seconds since the start when ascending, else the seconds left. It runs on past its end.
struct EconomyTimer : FoundationComponent<SelfAdded> {
    std::string_view timerId;  // kept by the timer service, so that a tick allocates nothing
    double value = 0;
    static constexpr std::tuple kPrimaryKeys{&EconomyTimer::timerId};
};
struct EconomyTimerDuration : FoundationComponent<SelfAdded> {
    double value = 0;
};
// In Unix seconds.
struct EconomyTimerStartTime : FoundationComponent<> {
    std::int64_t value = 0;
};
struct EconomyTimerAscending : FoundationComponent<> {};
// Made in this run, and not asked for again since.
struct EconomyNewTimer : FoundationComponent<> {};
struct EconomyTimerPause : FoundationComponent<> {};
struct EconomyTimerFinished : FoundationComponent<SelfAdded> {
    std::string timerId;
};
struct EconomyTimerDeltaTime : FoundationComponent<Unique> {
    double value = 0;
};

}  // namespace zidu
