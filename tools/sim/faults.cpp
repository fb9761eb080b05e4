#include "sim/faults.h"

#include "match/flow/match_state.h"
#include "shell/components/match.h"
#include "shell/components/turns.h"
#include "shell/local_settings.h"
#include "support/harness/simulation.h"

namespace zidu::sim {
namespace {

// The mean time between faults. Those moments in which no one has the turn (the search, the deal,
// the trump, the waits, a rejoin) are few and delicate, and so are hit more often.
constexpr Seconds kIntervalInPlay = 60s;
constexpr Seconds kIntervalOtherwise = 6s;
constexpr double kShareOfRelaunches = 0.05;
constexpr Seconds kLongestAbsence = 40s;

// Online. A seat is lost only once, so those faults must be rare to reach the late hands too.
constexpr double kShareForGood = 0.015;
constexpr double kShareForGoodInSearch = 0.15;
constexpr double kShareOfIdling = 0.05;
constexpr double kShareOfDrops = 0.2;
// Shorter than the silence after which either end gives up, wherever the last heartbeat fell.
constexpr Seconds kUnnoticed = 3s;

}  // namespace

Faults::Faults(Simulation& simulation, Participant& victim, std::function<bool()> mayLeave)
    : simulation_(simulation),
      victim_(victim),
      mayLeave_(std::move(mayLeave)),
      random_(simulation.random.Bits()) {}

void Faults::Step() {
    const Seconds now = simulation_.Elapsed();
    victim_.person.attentive = now >= idleUntil_;
    if (backAt_) {
        if (now >= *backAt_) {
            backAt_.reset();
            Note("back");
            victim_.client.IsRunning() ? victim_.client.Resume() : victim_.StartGame();
        }
    } else if (interruptAt_) {
        if (now >= *interruptAt_) {
            interruptAt_.reset();
            Interrupt(ShortAbsence());
        }
    } else if (IsDue()) {
        victim_.line != nullptr ? StrikeOnline() : Interrupt(ShortAbsence());
    }
}

bool Faults::IsDue() {
    Client& client = victim_.client;
    const Engine::Scope scope(client.engine());
    const Contexts& worlds = client.contexts();
    framesSinceEnd_ = worlds.core.Has<EndMatch>() ? framesSinceEnd_ + 1 : 0;
    if (victim_.line == nullptr || victim_.IsInRoom()) {
        lastAtTable_ = simulation_.Elapsed();
    }
    const Seconds interval = worlds.game.Has<Turn>() ? kIntervalInPlay : kIntervalOtherwise;
    return IsMatchUnderWay() && random_.Real() < Simulation::kFrame / interval;
}

void Faults::StrikeOnline() {
    const bool canRejoin = victim_.client.engine().preferences.HasKey(LocalSetting::LastRoomName);
    if (random_.Real() < (victim_.seated() ? kShareForGood : kShareForGoodInSearch) &&
        mayLeave_()) {
        StrikeForGood();
    } else if (!victim_.seated()) {
        Note("pause in the search");
        backAt_ = simulation_.Elapsed() + kUnnoticed * random_.Real();
        victim_.client.Pause();
    } else if (random_.Real() < kShareOfIdling) {
        Note("idle");
        idleUntil_ = simulation_.Elapsed() + kLongestAbsence * random_.Real();
    } else if (random_.Real() < kShareOfDrops && canRejoin) {
        // Only a pause leads back into a match, so one follows before the drop is noticed.
        Note("silent drop");
        victim_.line->Sever();
        interruptAt_ = simulation_.Elapsed() + kUnnoticed * random_.Real();
    } else {
        Interrupt(ShortAbsence());
    }
}

void Faults::StrikeForGood() {
    victim_.excused = true;
    switch (random_.Range(0, 4)) {
        case 0:
            Note("silent drop for good");
            victim_.line->Sever();
            break;
        case 1:
            Note("leaves");
            victim_.person.Leave();
            break;
        case 2:
            // The payout of this very frame would go unheard.
            if (framesSinceEnd_ == 1) {
                break;
            }
            Note("killed");
            victim_.killed = true;
            backAt_ = simulation_.Elapsed() + ShortAbsence();
            victim_.client.Kill();
            break;
        default: Interrupt(3 * kLongestAbsence * random_.Real());
    }
}

void Faults::Interrupt(Seconds span) {
    backAt_ = simulation_.Elapsed() + span;
    // A relaunch forgets the wait for the result; a pause does not, whatever it does to the
    // connection.
    const bool decided = victim_.winner().has_value();
    if (random_.Real() < kShareOfRelaunches && MayRelaunch()) {
        Note("relaunch");
        victim_.missedResult |= decided;
        victim_.client.Quit();
    } else {
        Note("pause");
        victim_.client.Pause();
    }
}

// Mostly brief. Online, absences in a row add up against the slot's time-to-live.
Seconds Faults::ShortAbsence() {
    const Seconds left = kLongestAbsence - (simulation_.Elapsed() - lastAtTable_);
    return std::max(left, Seconds::zero()) * std::pow(random_.Real(), 4);
}

// A match that has not started cannot be rejoined, and a payout is heard of only a frame later.
bool Faults::MayRelaunch() {
    return victim_.client.engine().preferences.HasKey(LocalSetting::LastRoomName) ||
           framesSinceEnd_ > 1;
}

void Faults::Note(std::string_view fault) const {
    Log::Info("Fault: client {} at {:.2f} s: {}", victim_.number, simulation_.Elapsed().count(),
              fault);
}

}  // namespace zidu::sim
