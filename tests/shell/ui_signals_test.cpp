/*
 * Checks how signals move views on and off the screen, and that the navigation graph, the signals
 * and the scene agree. The first two tests drive a launched player and compare what the ui context
 * records with what the player can see. The last two walk the whole graph, so a new signal or view
 * is covered without a new case.
 */
#include "shell/ui_signals.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/ui/navigation.h"
#include "shell/components/ui.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using UiSignalsTest = GameTest;

TEST_F(UiSignalsTest, TheVisibleViewChangesAFrameAfterAShowAndNeverOnAHide) {
    player.Launch();
    SendSignal(Signals::ShowMainMenu);
    simulation.Step();
    std::vector<std::string> shown;
    const Owner listener;
    // Subscribed after the step, so the menu's own change is not in the list.
    ui().OnAny<UiVisibleView>(listener,
                              [&](const UiVisibleView& view) { shown.push_back(view.viewName); });

    // Show and back come in the same frame: the hide is recorded at once, while the visible view
    // is still the menu.
    SendSignal(Signals::ShowSettings);
    Navigation::instance().Send(kBack);
    EXPECT_EQ(ui().Get<UiHideView>().viewName, "Settings");
    EXPECT_TRUE(IsVisibleView("MainMenu"));
    simulation.Wait(1s);
    // The change that the show had queued still lands, so the visible view names Settings although
    // it is already hidden.
    EXPECT_TRUE(IsVisibleView("Settings"));
    EXPECT_FALSE(player.Shows("Settings"));

    // The menu is showing already, and its bars go unrecorded.
    SendSignal(Signals::ShowMainMenu);
    simulation.Step();
    EXPECT_THAT(shown, testing::ElementsAre("Settings", "MainMenu"));
}

TEST_F(UiSignalsTest, APopupShieldsTheScreenAndGoesWithBackOrWithTheMenu) {
    player.Launch();
    player.Tap("TopBar.settings");
    // The popup lies over the menu, so this tap must not become the last button clicked.
    player.Tap("MainMenu.playOffline");
    EXPECT_NE(ui().Get<UiButtonClicked>().value, "MainMenu.playOffline");

    SendSignal(Signals::ShowMainMenu);
    simulation.Wait(0.5s);
    EXPECT_FALSE(player.Shows("Settings"));

    player.PressBack();
    EXPECT_TRUE(player.Shows("MainMenu"));
}

TEST_F(UiSignalsTest, EverySignalReachesAViewAndAStrayStreamIsLoggedAsAnError) {
    player.Launch();
    const NavigationGraph& graph = Navigation::instance().graph();
    for (const Signals::Signal signal : AllSignals()) {
        const StreamId stream = Stream(signal);
        // Being hidden by a signal counts as much as being shown by it.
        EXPECT_TRUE(std::ranges::any_of(graph, [&](const NavigationNode& node) {
            return std::ranges::count(node.shownBy, stream) +
                       std::ranges::count(node.hiddenBy, stream) >
                   0;
        })) << stream.name;
    }
    // A value that names no signal throws, rather than giving a stream that nothing listens to.
    EXPECT_ANY_THROW(Stream(static_cast<Signals::Signal>(AllSignals().size())));

    // A name misspelt by one space once left its popup unshown, in silence.
    Navigation::instance().Send({kSignalCategory, Stream(Signals::ShowComingSoon).name + " "});
    // Two spaces: one ends the misspelt name, the other belongs to the message.
    EXPECT_EQ(TakeLogged("signals/ShowComingSoon  reaches no view"), 1);
    simulation.Wait(0.5s);
    EXPECT_TRUE(player.Shows("MainMenu"));
    EXPECT_FALSE(player.Shows("ComingSoon"));
}

TEST_F(UiSignalsTest, EveryViewOfTheGraphIsInTheScene) {
    player.Launch();
    for (const NavigationNode& node : Navigation::instance().graph()) {
        // Only the absence of a throw matters here, not whether the view is shown.
        EXPECT_NO_THROW(Navigation::instance().IsShown(node.view)) << node.view.name;
    }
}

}  // namespace
}  // namespace zidu
