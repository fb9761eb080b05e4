#include "app/composition.h"

namespace zidu {
namespace {

using enum ViewKind;

StreamId Signal(std::string name) { return {"signals", std::move(name)}; }

const ViewId kMainMenu{"Landing", "MainMenu"};
const ViewId kTopBar{"Bar", "TopBar"};
const ViewId kTabBar{"Bar", "TabBar"};

}  // namespace

// Every named view of MainScene.qml, and the signals that show and hide it.
NavigationGraph MainNavigationGraph() {
    return {
        // The menus.
        {.view = kMainMenu,
         .shownBy = {Signal("ShowMainMenu")},
         .bars = {kTopBar, kTabBar},
         .alwaysClosesPopups = true},
        {.view = kTopBar, .kind = Bar, .recorded = false},
        {.view = kTabBar, .kind = Bar, .recorded = false},
        {.view = {"Popup", "Settings"}, .kind = Popup, .shownBy = {Signal("goToSetting")}},

        // Choosing and finding a match.

        // The table. Whatever shows over it goes unrecorded: pausing needs it to be the last view.

        // The shop and the profile.

        // Gifts, rewards and statistics.
    };
}

}  // namespace zidu
