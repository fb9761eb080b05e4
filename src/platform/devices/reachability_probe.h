#pragma once

#include <functional>

namespace zidu {

// Asks whether the game's server can be reached.
class ReachabilityProbe {
public:
    using Answer = std::function<void(bool reachable)>;

    virtual ~ReachabilityProbe() = default;

    // Calls `answer` once, on the main thread, inside this call or at any later time, unless the
    // probe is destroyed first. A probe gives up by itself after a few seconds.
    virtual void Check(Answer answer) = 0;
};

// Always gives the same answer: for a game with no server, and for tests.
struct FixedReachability final : ReachabilityProbe {
    explicit FixedReachability(bool isReachable) : reachable(isReachable) {}

    void Check(Answer answer) override { answer(reachable); }

    bool reachable;
};

}  // namespace zidu
