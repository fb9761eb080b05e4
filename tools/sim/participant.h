#pragma once

#include <map>

#include "platform/engine/owner.h"
#include "support/harness/client.h"
#include "support/harness/scripted_person.h"

namespace zidu::sim {

// A device with its person, and what the current match has done to them.
class Participant : private Lifetime {
public:
    explicit Participant(Simulation& simulation);

    // Starts the game, which then loads as the simulation runs.
    void StartGame();

    void BeginMatch(int mapId);
    // Call after every frame.
    void Step();
    // What went wrong in the finished match, if anything.
    std::optional<std::string> Verdict();

    // The team that won, once this client knows.
    std::optional<int> winner() const { return winner_; }

    Client& client;
    ScriptedPerson person;
    // The game was closed after the match was paid, so its result screen never came.
    bool missedResult = false;

private:
    int mapId_ = 0;
    std::optional<int> winner_;
    bool won_ = false;
    bool sawResult_ = false;
    std::map<std::string, int> purchases_;  // by transaction key
};

}  // namespace zidu::sim
