#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "screens/camera.h"
#include "support/harness/client.h"
#include "support/harness/scripted_person.h"
#include "support/harness/simulation.h"
#include "support/harness/virtual_network.h"

namespace zidu::screens {

class Visit;

// One picture: the screen's name, and how the player goes there from the picture before it.
struct Shot {
    std::string screen;
    std::function<void(Visit&)> reach;
};

// A way through the game from a fresh device, photographed at each of its shots in turn. A new
// screen is one more shot, in the place of the way where the player meets it.
struct VisitKind {
    std::string name;
    std::vector<Shot> shots;

    std::vector<std::string> Screens() const;
};

// The shot that taps `name` and lets what it opened settle for `settle`.
Shot TapTo(std::string screen, QString name, Seconds settle = {});
// The same, after going back from what the shot before it opened.
Shot BackTo(std::string screen, QString name, Seconds settle = {});
// The shot that runs until `view` shows and lets its entrance play out.
Shot AwaitTo(std::string screen, QString view, Seconds settle = 0.6s);

// One device, from an empty data folder, whose player goes somewhere and is photographed there.
class Visit {
public:
    Visit(Camera& camera, QSize size, std::string language, const VisitKind& kind);

    // Takes the kind's shots in turn, and stops once every wanted one is written.
    void Go();

    // Launches the game and switches it to the visit's language, as the player would.
    void Launch();
    void ChooseLanguage();
    // Runs until the view shows, then lets its entrance play out.
    void Await(const QString& view, Seconds limit = 30s, Seconds settle = 0.6s);
    void Tap(const QString& name) { player.Tap(name); }
    void Wait(Seconds span) { simulation.Wait(span); }
    // Types a new nickname into the profile, and saves it.
    void Rename(const QString& name);

    // What the shots of one visit share, such as a server or other players: made by the first
    // shot that asks for it, from the visit, and ended with the visit, before its devices.
    template <class T>
    T& Held() {
        std::shared_ptr<void>& slot = held_[typeid(T)];
        if (!slot) {
            slot = std::make_shared<T>(*this);
        }
        return *static_cast<T*>(slot.get());
    }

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
    const VisitKind& kind_;
    std::vector<std::string> shot_;
    std::map<std::type_index, std::shared_ptr<void>> held_;
};

}  // namespace zidu::screens
