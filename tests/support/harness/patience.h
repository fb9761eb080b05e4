#pragma once

#include <chrono>

namespace zidu {

// How long a test waits for a real process, socket or request. A busy machine never takes this
// long, so running out of it means a hang.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::minutes(2);
// For Qt's waits, which take an int.
inline constexpr int kPatienceMs = static_cast<int>(kPatience.count());

}  // namespace zidu
