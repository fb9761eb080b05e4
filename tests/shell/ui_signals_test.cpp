#include "shell/ui_signals.h"

#include <gmock/gmock.h>

#include "platform/ui/navigation.h"
#include "shell/components/ui.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using UiSignalsTest = GameTest;

TEST_F(UiSignalsTest, TheVisibleViewChangesAFrameAfterAShowAndNeverOnAHide) {
    player.Launch();
    SendSignal("ShowMainMenu");
    simulation.Step();
    std::vector<std::string> shown;
    const Owner listener;
    ui().OnAny<UiVisibleView>(listener,
                              [&](const UiVisibleView& view) { shown.push_back(view.viewName); });

    SendSignal("goToSetting");
    SendSignal("Back");
    EXPECT_EQ(ui().Get<UiHideView>().viewName, "Settings");
    EXPECT_TRUE(IsVisibleView("MainMenu"));
    simulation.Wait(1s);
    EXPECT_TRUE(IsVisibleView("Settings"));
    EXPECT_FALSE(player.Shows("Settings"));

    // The menu is showing already, and its bars go unrecorded.
    SendSignal("ShowMainMenu");
    simulation.Step();
    EXPECT_THAT(shown, testing::ElementsAre("Settings", "MainMenu"));
}

TEST_F(UiSignalsTest, APopupShieldsTheScreenAndGoesWithBackOrWithTheMenu) {
    player.Launch();
    player.Tap("TopBar.settings");
    player.Tap("MainMenu.playOffline");
    EXPECT_NE(ui().Get<UiButtonClicked>().value, "MainMenu.playOffline");

    SendSignal("ShowMainMenu");
    simulation.Wait(0.5s);
    EXPECT_FALSE(player.Shows("Settings"));

    player.PressBack();
    EXPECT_TRUE(player.Shows("MainMenu"));
}

TEST_F(UiSignalsTest, EveryViewOfTheGraphIsInTheScene) {
    player.Launch();
    for (const NavigationNode& node : Navigation::instance().graph()) {
        EXPECT_NO_THROW(Navigation::instance().IsShown(node.view)) << node.view.name;
    }
}

}  // namespace
}  // namespace zidu
