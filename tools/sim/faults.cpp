#include "sim/faults.h"

#include "match/flow/match_state.h"
#include "shell/components/match.h"
#include "shell/components/turns.h"
#include "shell/player_prefs_key.h"
#include "support/harness/simulation.h"

namespace zidu::sim {
namespace {

// The mean time between faults. Those moments in which no one has the turn (the deal, the trump,
// the waits, a rejoin) are few and delicate, and so are hit more often.
constexpr Seconds kIntervalInPlay = 60s;
constexpr Seconds kIntervalOtherwise = 6s;
constexpr double kShareOfRelaunches = 0.05;
constexpr Seconds kLongestAbsence = 40s;

}  // namespace

Faults::Faults(Simulation& simulation, Participant& victim)
    : simulation_(simulation), victim_(victim), random_(simulation.random.Bits()) {}

void Faults::Step() {
    if (!backAt_) {
        if (IsDue()) {
            Interrupt();
        }
    } else if (simulation_.Elapsed() >= *backAt_) {
        backAt_.reset();
        victim_.client.IsRunning() ? victim_.client.Resume() : victim_.StartGame();
    }
}

bool Faults::IsDue() {
    Client& client = victim_.client;
    const Engine::Scope scope(client.engine());
    framesSinceEnd_ = client.contexts().core.Has<EndMatch>() ? framesSinceEnd_ + 1 : 0;
    const Seconds interval =
        client.contexts().game.Has<Turn>() ? kIntervalInPlay : kIntervalOtherwise;
    return IsMatchUnderWay() && random_.Real() < Simulation::kFrame / interval;
}

void Faults::Interrupt() {
    // Mostly brief.
    backAt_ = simulation_.Elapsed() + kLongestAbsence * std::pow(random_.Real(), 4);
    if (random_.Real() < kShareOfRelaunches && MayRelaunch()) {
        Log::Info("Fault: relaunch at {:.2f} s", simulation_.Elapsed().count());
        victim_.missedResult = victim_.winner().has_value();
        victim_.client.Quit();
    } else {
        Log::Info("Fault: pause at {:.2f} s", simulation_.Elapsed().count());
        victim_.client.Pause();
    }
}

// A match that has not started cannot be rejoined, and a payout is heard of only a frame later.
bool Faults::MayRelaunch() {
    return victim_.client.engine().preferences.HasKey(PlayerPrefsKey::LastRoomName) ||
           framesSinceEnd_ > 1;
}

}  // namespace zidu::sim
