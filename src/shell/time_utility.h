#pragma once

#include <chrono>
#include <cstdint>

#include "platform/engine/clock.h"

namespace zidu::TimeUtility {

// To the nearest second, halves to the even one.
constexpr std::int64_t DateTimeToUnixTimestamp(UtcTime dt) {
    return std::chrono::round<std::chrono::seconds>(dt).time_since_epoch().count();
}

constexpr std::int64_t ConvertHoursToUnixTimestamp(int hours) {
    return std::chrono::seconds(std::chrono::hours(hours)).count();
}

}  // namespace zidu::TimeUtility
