#pragma once

#include <map>

#include "platform/engine/owner.h"
#include "sim/referee/referee.h"
#include "support/harness/client.h"
#include "support/harness/scripted_person.h"
#include "support/harness/virtual_network.h"

namespace zidu::sim {

// A device with its person, and what the current match has done to them.
class Participant : private Lifetime {
public:
    Participant(Simulation& simulation, int ownNumber);

    // Starts the game, which then loads as the simulation runs.
    void StartGame();

    // Forgets the last match. The person stays in the menu until SetOut.
    void BeginMatch(int mapId);
    void SetOut();
    void SitOut();
    // Call after every frame.
    void Step();
    // Back in the menu with neither a result nor an excuse.
    bool FellOut() const;
    // What is wrong with the fee or the payout of the finished match, if anything.
    std::optional<std::string> Verdict();

    // The team that won, once this client knows.
    std::optional<int> winner() const { return winner_; }
    bool IsInRoom();
    // The room in which the client is, and whether the room can hear it there.
    Presence PresenceNow();
    // How far they have come in this match.
    bool hasSetOut() const { return hasSetOut_; }
    bool entered() const { return entered_; }
    bool seated() const { return seated_; }

    const int number;
    Client& client;
    ScriptedPerson person;
    VirtualLine* line = nullptr;  // none offline
    // A fault may have cost them the match.
    bool excused = false;
    // The game was closed after the match was paid, so its result screen never came.
    bool missedResult = false;
    // The game was killed, and may have lost what it had not yet saved.
    bool killed = false;

private:
    std::int64_t Experience();

    int mapId_ = 0;
    std::int64_t experienceDue_ = 0;
    std::optional<int> winner_;
    bool hasSetOut_ = false;
    bool entered_ = false;
    bool seated_ = false;
    bool won_ = false;
    bool sawResult_ = false;
    std::map<std::string, int> purchases_;  // by transaction key
};

}  // namespace zidu::sim
