/*
 * Drives the settings screen by taps and compares its switches with the mixer, the texts shown and
 * the core components. The music switch must silence a bus without stopping the track; the
 * language must change on one device, mirror its layout and survive a relaunch.
 */
#include "shell/components/settings.h"

#include "shell/components/ui.h"
#include "shell/services/audio.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, TheMusicSwitchMutesItsBusAndTheMusicRunsOn) {
    player.Launch();
    core().Replace<MusicState>(1);
    player.Tap("TopBar.settings");
    EXPECT_EQ(ui().Get<UiVisibleView>().viewName, "Settings");
    EXPECT_FALSE(player.mixer->muted["Music"]);
    Screenshot("settings-en");

    player.Tap("Settings.music");
    EXPECT_TRUE(player.mixer->muted["Music"]);
    EXPECT_FALSE(player.Item("Settings.music").property("checked").toBool());
    // A muted bus still counts its voice: the track plays on unheard.
    EXPECT_EQ(player.mixer->voices[AudioService::mus_menu_Long], 1);
    EXPECT_EQ(player.mixer->timesPlayed[AudioService::checkbox], 1);

    player.PressBack();
    EXPECT_FALSE(player.Shows("Settings"));
}

TEST_F(SettingsTest, TheLanguageChangesAtOnceOnThatDeviceOnlyAndIsRemembered) {
    Client& neighbour = simulation.AddClient();
    player.Launch();
    neighbour.Launch();
    player.Tap("TopBar.settings");
    neighbour.Tap("TopBar.settings");
    const double switchX = player.CentreOf(player.Item("Settings.music")).x();

    player.Tap("Settings.persian");
    EXPECT_TRUE(player.ShowsText("موسیقی"));
    // Persian runs right to left, so the layout is mirrored on a width of 1080: a switch centred
    // at 900 would move to 180.
    EXPECT_NEAR(player.CentreOf(player.Item("Settings.music")).x(), 1080 - switchX, 1);
    EXPECT_TRUE(neighbour.ShowsText("Music"));
    Screenshot("settings-fa");

    player.Relaunch();
    EXPECT_EQ(core().Get<CoreLanguage>().value, "fa");
}

}  // namespace
}  // namespace zidu
