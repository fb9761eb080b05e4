#include "screens/visit.h"

#include <algorithm>

#include "platform/ui/localization.h"

namespace zidu::screens {

Visit::Visit(Camera& camera, QSize size, std::string language, std::vector<std::string> screens)
    : language(std::move(language)),
      player(simulation.AddClient()),
      line(network.Plug(player)),
      camera_(camera),
      screens_(std::move(screens)) {
    player.windowSize = size;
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
    player.PressBack();
}

void Visit::Shoot(const std::string& screen) {
    if (std::ranges::find(screens_, screen) == screens_.end()) {
        throw std::logic_error("The visit does not list " + screen);
    }
    camera_.Shoot(player, screen, language);
    shot_.push_back(screen);
    if (Missing().empty()) {
        throw VisitDone{};
    }
}

void Visit::TapAndShoot(const QString& name, const std::string& screen, Seconds settle) {
    Tap(name);
    if (settle > Seconds{}) {
        Wait(settle);
    }
    Shoot(screen);
}

void Visit::Await(const QString& view, Seconds limit, Seconds settle) {
    if (!simulation.RunUntil([&] { return player.Shows(view); }, limit)) {
        throw std::runtime_error(view.toStdString() + " never showed");
    }
    simulation.Wait(settle);
}

void Visit::Rename(const QString& name) {
    Tap("UserDetails.nickname");
    {
        const Engine::Scope scope(player.engine());
        const QQuickItem& field = player.Item("UserDetails.nickname");
        player.window().SendKey(Qt::Key_End, {});
        for (qsizetype left = field.property("text").toString().size(); left > 0; --left) {
            player.window().SendKey(Qt::Key_Backspace, {});
        }
    }
    player.Type(name);
    Tap("UserDetails.save");
    simulation.Wait(0.5s);
}

std::vector<std::string> Visit::Missing() const {
    std::vector<std::string> missing;
    for (const std::string& screen : screens_) {
        if (camera_.Wants(screen) && std::ranges::find(shot_, screen) == shot_.end()) {
            missing.push_back(screen);
        }
    }
    return missing;
}

}  // namespace zidu::screens
