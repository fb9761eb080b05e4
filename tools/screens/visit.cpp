/*
 * Drives one simulated device through the shots of a VisitKind. Go calls each shot's reach in
 * order, then offers the screen to the camera and notes in shot_ what Shoot reported as taken.
 * Missing sets that list against what the camera wants, which is how the walk can end early.
 * TapTo, BackTo and AwaitTo only build closures, which act later on the Visit that Go passes them.
 */
#include "screens/visit.h"

#include <algorithm>

#include "platform/ui/localization.h"

namespace zidu::screens {

std::vector<std::string> VisitKind::Screens() const {
    std::vector<std::string> screens;
    screens.reserve(shots.size());
    for (const Shot& shot : shots) {
        screens.push_back(shot.screen);
    }
    return screens;
}

Shot TapTo(std::string screen, QString name, Seconds settle) {
    return {std::move(screen), [name = std::move(name), settle](Visit& visit) {
                visit.Tap(name);
                visit.Wait(settle);
            }};
}

Shot BackTo(std::string screen, QString name, Seconds settle) {
    return {std::move(screen), [name = std::move(name), settle](Visit& visit) {
                visit.player.PressBack();
                visit.Tap(name);
                visit.Wait(settle);
            }};
}

Shot AwaitTo(std::string screen, QString view, Seconds settle) {
    return {std::move(screen),
            [view = std::move(view), settle](Visit& visit) { visit.Await(view, 30s, settle); }};
}

Visit::Visit(Camera& camera, QSize size, std::string language, const VisitKind& kind)
    : language(std::move(language)),
      player(simulation.AddClient()),
      line(network.Plug(player)),
      camera_(camera),
      kind_(kind) {
    player.windowSize = size;
}

void Visit::Go() {
    for (const Shot& shot : kind_.shots) {
        // A shot begins where the one before it ended, so unwanted screens are still walked
        // through. If only the second of four is wanted, the first is reached as well, and the
        // walk ends before the third once the second is taken.
        if (Missing().empty()) {
            return;
        }
        try {
            shot.reach(*this);
        } catch (const std::exception& error) {
            throw std::runtime_error("on the way to " + shot.screen + ": " + error.what());
        }
        if (camera_.Shoot(player, shot.screen, language)) {
            shot_.push_back(shot.screen);
        }
    }
}

void Visit::Launch() {
    player.Launch();
    simulation.Wait(0.5s);
    ChooseLanguage();
}

void Visit::ChooseLanguage() {
    const Engine::Scope scope(player.engine());
    if (Localization::instance().SelectedLocale() == language) {
        return;
    }
    Tap("TopBar.settings");
    Tap(language == "fa" ? "Settings.persian" : "Settings.english");
    // Goes back out of the settings, so that the next tap starts from the screen where this method
    // began.
    player.PressBack();
}

void Visit::Await(const QString& view, Seconds limit, Seconds settle) {
    if (!simulation.RunUntil([&] { return player.Shows(view); }, limit)) {
        throw std::runtime_error(view.toStdString() + " never showed");
    }
    simulation.Wait(settle);
}

void Visit::Rename(const QString& name) {
    player.Retype("UserDetails.nickname", name);
    Tap("UserDetails.save");
    simulation.Wait(0.5s);
}

std::vector<std::string> Visit::Missing() const {
    std::vector<std::string> missing;
    for (const Shot& shot : kind_.shots) {
        if (camera_.Wants(shot.screen) && std::ranges::find(shot_, shot.screen) == shot_.end()) {
            missing.push_back(shot.screen);
        }
    }
    return missing;
}

}  // namespace zidu::screens
