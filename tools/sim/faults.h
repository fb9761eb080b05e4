#pragma once

#include <functional>

#include "sim/participant.h"

namespace zidu::sim {

// Disturbs one participant's matches at seeded moments. Most faults must be recovered from, and so
// last less than the minute within which a match can be rejoined. Online, others may cost the
// seat, but only while `mayLeave` says that somebody else will stay.
class Faults {
public:
    Faults(Simulation& simulation, Participant& victim, std::function<bool()> mayLeave);

    // Call after every frame.
    void Step();

private:
    bool IsDue();
    void StrikeOnline();
    void StrikeForGood();
    void Interrupt(Seconds span);
    Seconds ShortAbsence();
    bool MayRelaunch();
    void Note(std::string_view fault) const;

    Simulation& simulation_;
    Participant& victim_;
    const std::function<bool()> mayLeave_;
    Random random_;
    std::optional<Seconds> interruptAt_;
    std::optional<Seconds> backAt_;
    Seconds idleUntil_{};
    Seconds lastAtTable_{};
    int framesSinceEnd_ = 0;
};

}  // namespace zidu::sim
