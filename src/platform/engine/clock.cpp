/*
 * Advances frame time in bounded steps and converts between UTC and local time by the wall clock's
 * offset at the moment in question.
 */
#include "platform/engine/clock.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace zidu {

UtcTime SystemWallClock::Now() const {
    return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemWallClock::UtcOffset(UtcTime at) const {
    const std::time_t time =
        std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

void Clock::BeginFrame(Seconds delta) {
    // The flag is cleared as it is read, so the shorter limit holds for one frame: after
    // Interrupt(), two deltas of 3 s count as 0.1 s and then 0.5 s. A negative delta counts as
    // zero, so frame time never runs backwards.
    const Seconds longest =
        std::exchange(interrupted_, false) ? kFirstFrameAfterPause : kLongestFrame;
    delta_ = std::clamp(delta, Seconds::zero(), longest);
    now_ += delta_;
    ++frame_;
}

LocalTime Clock::ToLocal(UtcTime time) const {
    return LocalTime{time.time_since_epoch() + wall_.UtcOffset(time)};
}

UtcTime Clock::ToUtc(LocalTime time) const {
    // The offset depends on the answer; a second guess settles it across a change of summer time.
    const UtcTime asIfUtc{time.time_since_epoch()};
    return asIfUtc - wall_.UtcOffset(asIfUtc - wall_.UtcOffset(asIfUtc));
}

}  // namespace zidu
