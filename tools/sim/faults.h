#pragma once

#include "sim/participant.h"

namespace zidu::sim {

// Interrupts one participant's matches at seeded moments, always for less than the minute within
// which a match can be rejoined.
class Faults {
public:
    Faults(Simulation& simulation, Participant& victim);

    // Call after every frame.
    void Step();

private:
    bool IsDue();
    void Interrupt();
    bool MayRelaunch();

    Simulation& simulation_;
    Participant& victim_;
    Random random_;
    std::optional<Seconds> backAt_;
    int framesSinceEnd_ = 0;
};

}  // namespace zidu::sim
