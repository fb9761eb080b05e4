#pragma once

#include <deque>

#include "sim/faults.h"
#include "sim/kept_boards.h"
#include "sim/referee/referee.h"
#include "sim/server_cluster.h"
#include "sim/sim_options.h"
#include "sim/trace.h"
#include "support/harness/error_log.h"
#include "support/harness/lockstep_network.h"
#include "support/harness/simulation.h"

namespace zidu::sim {

// Matches in a row between the same people, from a fresh install on. Its seed decides all of them.
class Sitting {
public:
    // Every mode's number of maps divides it, and it keeps the replay of a failure short.
    static constexpr int kLength = 18;

    Sitting(const Options& options, std::uint64_t seed, Trace& trace);

    // What went wrong, if anything. After a failure the sitting is of no more use.
    std::optional<std::string> PlayMatch(int number);

    int played() const { return played_; }
    Seconds Elapsed() const { return simulation_.Elapsed(); }

private:
    void Launch();
    void BeginMatch(int number);
    void SendNextOut();
    bool DoesAnotherStay(const Participant& leaver) const;
    void RunMatch();
    void NotePresence();
    void Judge();
    // The writer is a user id, unknown where the rooms are another process's or the device's own.
    void Record(const std::string& room, const PropertyTable& writes, std::string_view writer = {});
    void SaveScreens(const std::filesystem::path& folder);

    const Options& options_;
    Trace& trace_;
    Referee referee_;
    ErrorLog log_;
    int played_ = 0;
    bool roomStarted_ = false;
    Seconds matchBegan_{};
    Seconds lastWrite_{};
    Simulation simulation_;
    std::optional<VirtualNetwork> network_;
    // Or real processes, whose rooms' writes the first client hears, as every member does.
    std::optional<ServerCluster> servers_;
    std::optional<LockstepNetwork> lockstep_;
    std::string heardRoom_;
    std::optional<KeptBoards> boards_;
    std::deque<Participant> participants_;
    std::deque<Faults> faults_;
    struct Seen {
        Presence presence;
        bool heard = false;  // in this match
    };
    std::vector<Seen> seen_;  // by participant
};

}  // namespace zidu::sim
