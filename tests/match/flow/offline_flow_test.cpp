/*
 * Plays offline matches through a launched client and checks payment, leaving, pausing,
 * relaunching and giving up. DelicateMoments describes points in a match as predicates on the game
 * and core contexts; PlayUpTo starts a match and plays until one holds, and the test then
 * interrupts it there. Table condenses the match state into a string, so that the states before
 * and after an interruption can be compared. SetUp launches the client once, and the looping tests
 * reuse it, so each pass must bring it back to where a match can be started.
 */
#include "match/maps/maps.h"
#include "match/rules/room_values.h"
#include "platform/rooms/room_client.h"
#include "platform/ui/view_host.h"
#include "progression/levels/level_up_service.h"
#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/components/statistics.h"
#include "shell/components/turns.h"
#include "shell/local_settings.h"
#include "shell/room_properties_keys.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

class OfflineFlowTest : public MatchFlowTest {
protected:
    struct Moment {
        std::string name;
        int mapId = 0;
        std::function<bool()> hasCome;
    };

    void SetUp() override { player.Launch(); }

    // The predicates capture only the fixture, so they stay usable after this function returns.
    // The two moments between hands need a match that goes on after a hand, hence the long map.
    std::vector<Moment> DelicateMoments() {
        return {
            {"the deal", kShortMap, [&] { return game().Count<DeckState>() > 0; }},
            {"the trump choice", kShortMap, [&] { return game().Count<MustSetZidu>() > 0; }},
            {"mid-trick", kShortMap, [&] { return game().Count<GroundPileState>() == 2; }},
            {"the wait after a hand", kLongMap, [&] { return core().Has<ResetTimer>(); }},
            {"the gap between hands", kLongMap, [&] { return core().Has<CanReset>(); }},
            {"the wait for the end", kShortMap, [&] { return core().Has<CreateEndRound>(); }},
        };
    }

    // Stops as soon as the predicate holds and adds no wait, so the caller must act at once or the
    // moment may pass.
    void PlayUpTo(const Moment& moment) {
        person.StartMatch(moment.mapId);
        person.PlayUntil(moment.hasCome);
    }

    // Where every card lies, the trump, the turn and the scores.
    std::string Table() {
        std::string table = fmt::format(
            "trump {} turn {} tricks {}:{} points {}:{}",
            static_cast<int>(game().Get<Zidu>().value), game().Holder<Turn>().Get<Player>().id,
            core().Get<FirstTeamScore>().value, core().Get<SecondTeamScore>().value,
            core().Get<FirstTeamRound>().value, core().Get<SecondTeamRound>().value);
        for (const GameEntity card : game().With<CardId, PlayerId>()) {
            // Card 17 of player 2 gives " 17@2h" in the hand, "o" in place of "h" once it is out,
            // and "g" otherwise. Cards come in the order With yields them, so equal strings also
            // need equal order.
            table += fmt::format(" {}@{}{}", card.Get<CardId>().value, card.Get<PlayerId>().value,
                                 card.Has<HandState>()      ? 'h'
                                 : card.Has<OutStatePile>() ? 'o'
                                                            : 'g');
        }
        return table;
    }

    // A failed assertion ends only this helper; the calling test runs on.
    void RelaunchToThePrompt() {
        player.Relaunch();
        ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("Resume"); }, 2s));
        simulation.Wait(0.3s);
    }
};

TEST_F(OfflineFlowTest, TheMasterOfAnOfflineMatchIsThePlayer) {
    person.StartMatch(kShortMap);
    const Engine::Scope scope(player.engine());
    EXPECT_EQ(TextAt(RoomClient::instance().CurrentRoom()->properties,
                     RoomPropertiesKeys::LastMasterClientUserId),
              "player");
}

TEST_F(OfflineFlowTest, EachMatchIsPaidOnceHoweverOftenItsEndIsReported) {
    for (int match = 0; match < 2; ++match) {
        person.StartMatch(kShortMap);
        const auto coins = Balance(player);
        const auto xp = Balance(player, "xp");
        person.PlayUntil([&] { return core().Has<EndMatch>(); });
        const int winner = core().Get<EndMatch>().valueWinnerTeam;
        // Writing the same winner again reports the end a second time, and the wait gives a second
        // payment the time to show up.
        core().Replace<EndMatch>(winner);
        simulation.Wait(1s);

        const LevelUpService& levels = LevelUpService::instance();
        EXPECT_EQ(Balance(player, "xp") - xp,
                  winner == 1 ? levels.GetWinMapXp(kShortMap) : levels.GetLossMapXp(kShortMap));
        // Compares two truths: with a reward of 100, a win must bring exactly 100, so a double
        // payment of 200 fails, and a loss must bring anything but 100.
        EXPECT_EQ(Balance(player) - coins == SelectedMapEntity().Get<MapReward>().value,
                  winner == 1);
        person.FinishMatch();
        ExpectCleanMenu();
    }
}

TEST_F(OfflineFlowTest, LeavingAtAnyMomentPaysNothingAndLeavesAWorkingMenu) {
    for (const Moment& moment : DelicateMoments()) {
        SCOPED_TRACE(moment.name);
        PlayUpTo(moment);
        // Without the popup's transition, which would let the moment pass: built, not shown.
        const auto hosts = player.Item("Gameborder").parent()->findChildren<ViewHost*>();
        ViewHost* host = *std::ranges::find_if(
            hosts, [](const ViewHost* each) { return each->name() == "LeaveGame"; });
        QMetaObject::invokeMethod(&host->Build(), "leaveConfirmed");
        ExpectCleanMenu();
        // The balance is compared with zero, not with an earlier value, because no match in this
        // loop may have paid anything.
        EXPECT_EQ(Balance(player, "xp"), 0);
        EXPECT_FALSE(player.engine().preferences.HasKey(LocalSetting::LastRoomName));
    }
    // A match played to its end does pay, which shows that the zeros above are not due to payment
    // being absent altogether.
    person.StartMatch(kShortMap);
    person.FinishMatch();
    EXPECT_GT(Balance(player, "xp"), 0);
}

TEST_F(OfflineFlowTest, AMatchPausedAtAnyMomentGoesOnToItsResult) {
    auto moments = DelicateMoments();
    // Kept out of DelicateMoments because the end of a match brings its payment, while the leaving
    // test expects none.
    moments.push_back(
        {"the wait for the result", kShortMap, [&] { return core().Has<EndMatch>(); }});
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        PlayUpTo(moment);
        player.Pause();
        // Stays under the minute after which a paused match is gone.
        simulation.Wait(50s);
        player.Resume();
        // EndMatch alone already holds at the last moment, so the result screen is awaited too.
        person.PlayUntil([&] { return core().Has<EndMatch>() && player.Shows("Result.menu"); });
        person.FinishMatch();
    }
}

TEST_F(OfflineFlowTest, APauseAndARelaunchRestoreTheSameTable) {
    person.StartMatch(kLongMap);
    person.PlayUntil([&] {
        return core().Get<TotalRound>().value == 1 && game().Count<OutStatePile>() > 0 &&
               game().Count<GroundPileState>() > 0 && game().Has<CanSetInput>();
    });
    simulation.Wait(1s);
    const std::string table = Table();

    // The later pauses strike during the rejoin, before the room is restored and just after.
    for (const int frames : {0, 1, 2, 3, 4, 60}) {
        // With 0 frames the next pause follows the resume with no frame between them; the final 60
        // let the last rejoin finish before the tables are compared.
        player.Pause();
        player.Resume();
        simulation.Step(frames);
    }
    EXPECT_EQ(Table(), table);

    RelaunchToThePrompt();
    Screenshot("resume");
    player.Tap("Resume.rejoin");
    simulation.Wait(1s);
    EXPECT_EQ(Table(), table);
    // Table does not include the map, so it is checked apart.
    EXPECT_EQ(core().Get<SelectedMap>().value, kLongMap);
}

TEST_F(OfflineFlowTest, WhoIsQuickerThanThePromptStillRejoinsOnTheSameMap) {
    person.StartMatch(kLongMap);
    player.Relaunch();
    player.Tap("MainMenu.playOffline");
    ASSERT_TRUE(player.Shows("OfflineMaps"));
    simulation.Wait(1.3s);
    player.Tap("Resume.rejoin");
    ASSERT_TRUE(game().Has<Start>());
    EXPECT_EQ(core().Get<SelectedMap>().value, kLongMap);
}

TEST_F(OfflineFlowTest, ADoubleTapOnPlayCountsOneMatch) {
    player.Tap("MainMenu.playOffline");
    // The position is taken before the first tap, since the second must land there even if the
    // button has gone by then.
    const QPointF play = player.CentreOf(player.Item("OfflineMaps.play"));
    for (int tap = 0; tap < 2; ++tap) {
        player.TapAt(play);
        simulation.Step(5);
    }
    EXPECT_EQ(core().Get<TotalGames>().value, 1);
}

TEST_F(OfflineFlowTest, AMatchIsGoneAfterAMinuteOrWhenGivenUp) {
    person.StartMatch(kShortMap);
    player.Pause();
    // Only the wall clock moves, so the expiry has to be measured by it and not by frames played.
    simulation.wallClock->Advance(60s);
    player.Resume();
    ExpectCleanMenu();

    person.StartMatch(kShortMap);
    player.Pause();
    player.Kill();
    simulation.wallClock->Advance(60s);
    player.Launch();
    EXPECT_FALSE(game().Has<PlayerCanReconnectLastGame>());

    person.StartMatch(kShortMap);
    RelaunchToThePrompt();
    player.Tap("Resume.giveUp");
    // The second relaunch shows that giving up outlasts the process.
    player.Relaunch();
    ExpectCleanMenu();
    EXPECT_FALSE(player.Shows("Resume"));
}

}  // namespace
}  // namespace zidu
