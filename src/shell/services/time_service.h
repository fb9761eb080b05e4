#pragma once

#include <string_view>

namespace zidu {

class EconomyTimerBuilder;

// Named counts of seconds that go on while the game is closed.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    // The duration and direction count only when the timer is neither running nor saved.
    virtual EconomyTimerBuilder GetTimer(std::string_view timerId, double duration,
                                         bool isDescending) = 0;
    virtual bool HasTimer(std::string_view timerId) = 0;
    // The id is free for a new timer at once.
    virtual void DestroyTimer(std::string_view timerId) = 0;
};

}  // namespace zidu
