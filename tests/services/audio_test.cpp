/*
 * Checks which sounds run by counting voices on the player's mixer. A test puts components into
 * the game, ui or core world by hand, runs the audio systems for one frame and reads the count of
 * one group. Voices carry on from frame to frame, so the order of the steps within a test matters.
 */
#include "shell/services/audio.h"

#include "services/services_features.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/components/ui.h"
#include "shell/config/game_config_service.h"
#include "support/game_test.h"

namespace zidu {
namespace {

// Runs the audio systems alone, so that no match has to be played around them.
class AudioTest : public GameTest {
protected:
    void SetUp() override {
        player.Launch();
        audio = AudioFeature();
    }
    int VoicesAfterAFrame(std::string_view group) {
        audio.Execute();
        return player.mixer->voices[group];
    }

    Feature audio;
};

TEST_F(AudioTest, TheWarningSoundsForTheLastFiveSecondsOfOnesOwnTurn) {
    const double limit = GameConfigService::instance().config.MaxPlayersTimeForPlay;
    // Timer holds the seconds already spent, hence the subtraction: with a limit of 20, 5.2
    // seconds left is stored as 14.8.
    const auto warningWith = [&](GameEntity seat, double secondsLeft) {
        seat.Replace<Timer>(limit - secondsLeft);
        return VoicesAfterAFrame(AudioService::TimeLow);
    };
    const GameEntity self = game().Create<Self>().Raise<Turn>();
    EXPECT_EQ(warningWith(self, 6), 0);
    EXPECT_EQ(warningWith(self, 5.2), 1);
    EXPECT_EQ(warningWith(self, 2), 1);

    self.Clear<Turn>();
    const GameEntity other = game().Create<Turn>();
    EXPECT_EQ(VoicesAfterAFrame(AudioService::TimeLow), 0);
    EXPECT_EQ(warningWith(other, 5.2), 0);
    other.Raise<TimeOut>();
    EXPECT_EQ(VoicesAfterAFrame(AudioService::TimeOut), 1);

    other.Clear<Turn>();
    self.Raise<Turn>();
    audio.Execute();
    EXPECT_EQ(warningWith(self, 5.2), 1);
    // The clock still stands at 5.2 seconds left, so it is the end of the match that stops the
    // warning.
    core().Replace<EndMatch>(1);
    EXPECT_EQ(VoicesAfterAFrame(AudioService::TimeLow), 0);
}

TEST_F(AudioTest, AGuestHearsTheMatchFoundAsTheyEnterButOnlyOnThatScreen) {
    game().Replace<JoinedRoom>();
    EXPECT_EQ(VoicesAfterAFrame(AudioService::MatchFound), 0);

    ui().Replace<UiVisibleView>("", "MatchFound");
    game().Raise<MatchFound>();
    EXPECT_EQ(VoicesAfterAFrame(AudioService::MatchFound), 0) << "that is the master's cue";
    EXPECT_EQ(player.mixer->voices[AudioService::mus_menu_Long], 0);
    EXPECT_EQ(player.mixer->voices[AudioService::Searching], 1);

    // The component is already there from the first step. Replacing it is what counts as entering,
    // and the search must give way to the cue in the same frame.
    game().Replace<JoinedRoom>();
    EXPECT_EQ(VoicesAfterAFrame(AudioService::MatchFound), 1);
    EXPECT_EQ(player.mixer->voices[AudioService::Searching], 0);
}

TEST_F(AudioTest, TheSearchFallsSilentOnEveryWayOut) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the table", [&] { ui().Replace<UiVisibleView>("", "Gameborder"); }},
        {"no internet", [&] { ui().Replace<UiVisibleView>("", "NoInternet"); }},
        {"cancelling", [&] { core().Create<CancelMatchMaking>(); }},
        {"leaving", [&] { core().Create<BackToMainMenu>(); }},
        {"a lost connection", [&] { game().Raise<DisconnectInMatchMaking>(); }},
    };
    for (const auto& [way, take] : ways) {
        // The last three ways leave the view at MatchFound, so their signal alone must stop the
        // sound. From the fourth round on, this line sets a name that is already set, and that has
        // to start the search again.
        ui().Replace<UiVisibleView>("", "MatchFound");
        EXPECT_EQ(VoicesAfterAFrame(AudioService::Searching), 1) << way;
        take();
        EXPECT_EQ(VoicesAfterAFrame(AudioService::Searching), 0) << way;
    }
}

}  // namespace
}  // namespace zidu
