#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zidu {

// The economy counts in 64 bits and the core world in 32: what does not fit shows as the most that
// does, never as a negative number.
constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace zidu
