#pragma once

#include <QString>
#include <optional>

#include "platform/engine/random.h"
#include "shell/contexts.h"

namespace zidu {

class Client;
class Simulation;

// Someone at a client's screen, who finds the way through the menus and plays random legal cards,
// all with the mouse. Acting lets no time pass, so any number of people can share a simulation.
class ScriptedPerson {
public:
    ScriptedPerson(Simulation& simulation, Client& client);

    // Sets out from the menu for one match on that map, online or offline.
    void Choose(int mapId);
    // Gives the match up, by the cancel or the leave button.
    void Leave() { leaving_ = true; }
    // Call after every frame. Does the next thing, when it is time to.
    void Act();
    // Back in the menu, with the match behind them.
    bool IsDone() const { return !mapId_; }

    // These run the simulation, and throw when it takes too long. The first ends with the cards on
    // the table.
    void StartMatch(int mapId);
    void PlayUntil(const std::function<bool()>& condition, Seconds limit = 1h);
    void FinishMatch();

    // While false they let their turns go by.
    bool attentive = true;

private:
    void UseMenus();
    bool Tap(const QString& name);
    bool DismissPopup();

    Simulation& simulation_;
    Client& client_;
    Random random_;
    std::optional<int> mapId_;
    bool hasHadMatch_ = false;  // or a search for one, which they do not try twice
    bool leaving_ = false;
    Seconds busyUntil_{};
};

// In the catalog's order.
std::vector<int> MapIds(Client& client, bool online);

}  // namespace zidu
