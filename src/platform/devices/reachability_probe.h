#pragma once

#include <functional>

#include "platform/engine/task.h"

namespace zidu {

// Asks whether an address, such as the game's server, can be reached.
class ReachabilityProbe {
public:
    using Answer = std::function<void(bool reachable)>;

    virtual ~ReachabilityProbe() = default;

    // False when the device knows that there is no point in asking.
    virtual bool HasNetwork() const { return true; }

    // Calls `answer` once, on the main thread, inside this call or at any later time, unless the
    // probe is destroyed first. A probe gives up by itself after a few seconds.
    virtual void Check(Answer answer) = 0;
};

// Await it at once: `reachable` is written when the probe has answered or the time is up.
Task Ask(ReachabilityProbe& probe, Seconds timeout, bool& reachable);

// Always gives the same answer: for a game with no server, and for tests.
struct FixedReachability final : ReachabilityProbe {
    explicit FixedReachability(bool isReachable) : reachable(isReachable) {}

    void Check(Answer answer) override { answer(reachable); }

    bool reachable;
};

}  // namespace zidu
