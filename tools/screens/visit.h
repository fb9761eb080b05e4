#pragma once

#include <string>
#include <vector>

#include "screens/camera.h"
#include "support/harness/client.h"
#include "support/harness/scripted_person.h"
#include "support/harness/simulation.h"
#include "support/harness/virtual_network.h"

namespace zidu::screens {

// One device, from an empty data folder, whose player goes somewhere and is photographed there.
class Visit {
public:
    Visit(Camera& camera, QSize size, std::string language, std::vector<std::string> screens);

    // Launches the game and switches it to the visit's language, as the player would.
    void Launch();
    void ChooseLanguage();
    void Shoot(const std::string& screen);
    // Runs until the view shows, then lets its entrance play out.
    void Await(const QString& view, Seconds limit = 30s, Seconds settle = 0.6s);
    void Tap(const QString& name) { player.Tap(name); }
    // Taps `name`, lets what it opened settle for `settle`, and shoots `screen`.
    void TapAndShoot(const QString& name, const std::string& screen, Seconds settle = {});
    void Wait(Seconds span) { simulation.Wait(span); }
    // Types a new nickname into the profile, and saves it.
    void Rename(const QString& name);

    // The screens of this visit that have not been written yet and are wanted.
    std::vector<std::string> Missing() const;

    const std::string language;
    Simulation simulation;
    VirtualNetwork network{simulation};
    Client& player;
    VirtualLine& line;
    ScriptedPerson person{simulation, player};

private:
    Camera& camera_;
    std::vector<std::string> screens_;
    std::vector<std::string> shot_;
};

// Thrown when a visit has written every screen wanted of it, to end it there.
struct VisitDone {};

}  // namespace zidu::screens
