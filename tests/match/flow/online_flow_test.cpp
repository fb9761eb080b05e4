/*
 * Plays online matches over a virtual network whose round trip can be changed and whose lines can
 * be severed, covering search, fees, bots, turn timers, pauses and drops. Search takes a client
 * through the menus until its own seat exists, while person.StartMatch serves the tests that begin
 * with a match under way. The fixture plugs the player into the network before SetUp launches it,
 * and LaunchAnother keeps the same order for further clients. Plain game() and core() read the
 * player's contexts; another client's state is reached through its contexts().
 */
#include "match/maps/maps.h"
#include "match/rules/match_access.h"
#include "platform/rooms/room_client.h"
#include "platform/ui/localization.h"
#include "shell/components/bots.h"
#include "shell/components/cards.h"
#include "shell/components/connection.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/config/game_config_service.h"
#include "support/harness/virtual_network.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

class OnlineFlowTest : public MatchFlowTest {
protected:
    void SetUp() override { player.Launch(); }

    Client& LaunchAnother() {
        Client& other = simulation.AddClient();
        network.Plug(other);
        other.Launch();
        return other;
    }

    // Returns once the client holds a seat, marked by Self in its own game context. The table need
    // not be full by then, so a test can still add people or cancel.
    void Search(Client& client) {
        client.Tap("MainMenu.playOnline");
        simulation.Wait(0.3s);
        client.Tap(QStringLiteral("Map.%1").arg(kOnlineMap));
        client.Tap("SelectBooster.play");
        ASSERT_TRUE(simulation.RunUntil([&] { return client.contexts().game.Has<Self>(); }));
        simulation.Wait(0.3s);
    }

    // Returns the outcome instead of asserting, so that a caller's ASSERT_TRUE ends the test
    // itself and not just a helper.
    bool Await(const QString& view) {
        const bool shown = simulation.RunUntil([&] { return player.Shows(view); });
        simulation.Wait(0.3s);
        return shown;
    }

    static int Fee() { return GetEntityWithMap(kOnlineMap).Get<MapPrice>().value; }

    // Must stay above line, whose initializer uses it: members are initialized in the order of
    // their declaration.
    VirtualNetwork network{simulation};
    VirtualLine& line = network.Plug(player);
};

TEST_F(OnlineFlowTest, BotsFillTheTableAndTheClockPlaysForSomeoneIdle) {
    const auto coins = Balance(player);
    Localization::instance().Select("fa");
    Search(player);
    simulation.Wait(3s);
    Screenshot("match_searching");
    EXPECT_EQ(player.mixer->voices[AudioService::Searching], 1);
    // Searching alone costs nothing; the fee is due only once the table has been filled.
    EXPECT_EQ(Balance(player), coins);

    ASSERT_TRUE(simulation.RunUntil([&] { return game().Count<BotPlayer>() == 3; }));
    simulation.Wait(1s);
    Localization::instance().Select("en");
    Screenshot("match_found");
    EXPECT_EQ(player.mixer->voices[AudioService::Searching], 0);
    EXPECT_TRUE(core().Has<FakeOnline>());
    // A room filled with bots is closed, so nobody can join it from outside.
    EXPECT_FALSE(RoomClient::instance().CurrentRoom()->isOpen);
    EXPECT_EQ(Balance(player), coins - Fee());
    // Nobody acts for the player here, so the match reaches its end only if the clock plays his
    // turns too. The hour is simulated time.
    EXPECT_TRUE(simulation.RunUntil([&] { return core().Has<EndMatch>(); }, 1h));
}

TEST_F(OnlineFlowTest, ThePlayersOwnCardIsWholeFromTheFirstFrameOfTheSearchAndTheOthersArriveOnce) {
    // The slow round trip holds back the server's answer, so the own card has to be complete from
    // local data while the other seats are still empty.
    network.roundTrip = 1s;
    player.Tap("MainMenu.playOnline");
    player.Tap(QStringLiteral("Map.%1").arg(kOnlineMap));
    player.TapAt(player.CentreOf(player.Item("SelectBooster.play")));
    ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("PlayerCard1"); }));
    const QQuickItem& own = player.Item("PlayerCard1");
    const QString avatar = own.property("avatar").toString();
    EXPECT_NE(avatar, "");
    EXPECT_NE(own.property("name").toString(), "");
    EXPECT_EQ(player.Item("PlayerCard2").property("avatar").toString(), "");

    // The face and the name come in together at the empty seat's smallest, and the room's second
    // report of the same record starts no second arrival.
    network.roundTrip = {};
    const QQuickItem& partner = player.Item("PlayerCard3");
    const QQuickItem& face = player.Item("PlayerCard3.picture");
    ASSERT_TRUE(simulation.RunUntil([&] { return partner.property("avatar").toString() != ""; }));
    EXPECT_NE(partner.property("name").toString(), "");
    EXPECT_LT(face.scale(), 0.6);
    ASSERT_TRUE(simulation.RunUntil([&] { return face.scale() >= 1; }));
    // Keeps the smallest scale seen over three seconds. A second arrival starting at 0.5 would
    // stop the run early with least at 0.5; without one the run times out, which is the good
    // outcome, so its result is dropped.
    double least = face.scale();
    (void)simulation.RunUntil([&] { return (least = std::min(least, face.scale())) < 0.99; }, 3s);
    EXPECT_GE(least, 0.99);

    ASSERT_TRUE(simulation.RunUntil([&] { return game().Count<BotPlayer>() == 3; }));
    EXPECT_EQ(own.property("avatar").toString(), avatar);
}

TEST_F(OnlineFlowTest, TheInputClosesBeforeTheMasterPlaysInThePlayersPlace) {
    const ZiduConfig& config = GameConfigService::instance().config;
    person.StartMatch(kOnlineMap);
    person.PlayUntil([&] { return game().Has<CanSetInput>(); });
    const GameEntity self = game().Holder<Self>();
    // Counts the cards in all four hands, so a drop of exactly one also shows that nobody else has
    // played yet.
    const int cardsInHands = game().Count<HandState>();

    ASSERT_TRUE(simulation.RunUntil([&] { return !self.Has<CanSetInput>(); }));
    EXPECT_NEAR(self.Get<Timer>().value, config.MaxPlayersTimeForPlay, 0.02);
    // Ends 0.1 s short of the turn limit. With limits of 10 s for playing and 12 s for the turn it
    // would last 1.9 s, with no card played; the next 0.4 s passes the limit by 0.3 s, and one
    // card is gone.
    simulation.Wait(Seconds(config.MaxPlayersTimeForTurn - config.MaxPlayersTimeForPlay) - 0.1s);
    EXPECT_EQ(game().Count<HandState>(), cardsInHands);
    simulation.Wait(0.4s);
    EXPECT_EQ(game().Count<HandState>(), cardsInHands - 1);
}

// A slow device counts each frame whole, so its turns and its bots' think time end when the others'
// do. Only a stall is cut short, to the longest frame, so that no timer leaps to its end.
TEST_F(OnlineFlowTest, TurnTimersAndThinkTimeKeepToTheWallClockInSlowFrames) {
    const ZiduConfig& config = GameConfigService::instance().config;
    // The part of the stall that the game clock does not count. If the longest frame were 0.5 s, a
    // stall of 3 s would move the timers by 0.5 s and leave them 2.5 s behind the wall clock.
    const Seconds stallCut = 3s - Clock::kLongestFrame;
    struct Frames {
        std::string_view name;
        Seconds length;
        Seconds stall;
    };
    person.StartMatch(kOnlineMap);
    for (const Frames frames : {Frames{"0.25 s", 0.25s, 0s}, Frames{"0.5 s", 0.5s, 0s},
                                Frames{"a stall of 3 s", Simulation::kFrame, 3s}}) {
        SCOPED_TRACE(frames.name);
        // Back to normal frames before looking for the next turn, so that its start is not blurred
        // by the long frames of the case before.
        player.SetFrameLength(Simulation::kFrame);
        const GameEntity self = game().Holder<Self>();
        ASSERT_TRUE(simulation.RunUntil(
            [&] { return self.Has<Turn>() && self.Has<Timer>() && self.Get<Timer>().value >= 0; },
            5min));
        // The timer may have run a little by the time it is noticed, so its value is taken off:
        // 0.02 s on the timer at 100 s puts the start at 99.98 s.
        const Seconds turnBegan = simulation.Elapsed() - Seconds(self.Get<Timer>().value);
        player.SetFrameLength(frames.length);
        player.Stall(frames.stall);
        const Seconds lag = frames.stall > 0s ? stallCut : 0s;

        // Only the player's own hand is watched, as the others play in between. With frames of 0.5
        // s the card may leave it from 0.2 s before the turn limit to 2.2 s after it.
        const size_t held = CardsOf<HandState>(SeatOf(self)).size();
        ASSERT_TRUE(simulation.RunUntil(
            [&] { return CardsOf<HandState>(SeatOf(self)).size() < held; }, 1min));
        // The master's time-out, its card and the card's return each take a frame.
        EXPECT_NEAR((simulation.Elapsed() - turnBegan - lag).count(),
                    config.MaxPlayersTimeForTurn + 2 * frames.length.count(),
                    2 * frames.length.count() + 0.2);

        // The first lead of a hand is given longer.
        ASSERT_TRUE(simulation.RunUntil(
            [&] { return game().Has<BotActionTimer>() && core().Get<TotalSet>().value > 0; },
            1min));
        const GameEntity bot = game().Holder<BotActionTimer>();
        const Seconds thinkBegan = simulation.Elapsed();
        // The first stall was spent on the player's turn, so the bot's think time needs one of its
        // own. In the cases without a stall this is zero.
        player.Stall(frames.stall);
        ASSERT_TRUE(simulation.RunUntil([&] { return !bot.Has<BotActionTimer>(); }, 1min));
        EXPECT_NEAR((simulation.Elapsed() - thinkBegan - lag).count(),
                    config.MaxBotTimeForOfflineAction, frames.length.count() + 0.02);
    }
}

TEST_F(OnlineFlowTest, ATimeOutBeforeTheRoomIsJoinedWaitsForTheOwnSeat) {
    // Far shorter than the one-second round trip, so the search times out before the server has
    // answered the join. Bots seated at that point could take the player's place; he must still
    // get seat 1, with three bots and not four.
    GameConfigService::instance().config.MaxMatchFoundTime = 0.1;
    network.roundTrip = 1s;
    const auto coins = Balance(player);
    person.StartMatch(kOnlineMap);
    EXPECT_EQ(game().Count<BotPlayer>(), 3);
    EXPECT_EQ(game().Holder<Self>().Get<Player>().id, 1);
    EXPECT_EQ(Balance(player), coins - Fee());
}

TEST_F(OnlineFlowTest, AJoinerWhoBecomesMasterPaysOnceAndTheCreatorWhoCancelsNothing) {
    Client& joiner = LaunchAnother();
    // The player's opening balance serves as the measure for both clients, which start out with
    // the same amount.
    const auto coins = Balance(player);
    Search(player);
    Search(joiner);
    EXPECT_EQ(Balance(joiner), coins - Fee());

    player.Tap("MatchFound.cancel");
    EXPECT_TRUE(player.Shows("OnlineMaps"));
    EXPECT_FALSE(RoomClient::instance().IsConnected());
    EXPECT_EQ(player.mixer->voices[AudioService::mus_menu_Long], 1);
    // The joiner's match must reach its first turn although the room's creator is gone, and taking
    // over as master must not charge the fee again.
    ASSERT_TRUE(simulation.RunUntil([&] { return joiner.contexts().game.Has<Turn>(); }, 1min));
    EXPECT_EQ(Balance(joiner), coins - Fee());
    EXPECT_EQ(Balance(player), coins);
}

TEST_F(OnlineFlowTest, ALeaversBotStaysForTheLaterHands) {
    Client& leaver = LaunchAnother();
    Search(player);
    Search(leaver);
    ASSERT_TRUE(simulation.RunUntil([&] { return game().Has<Turn>(); }, 1min));
    leaver.Tap("Table.leave");
    leaver.Tap("LeaveGame.leave");
    ASSERT_TRUE(simulation.RunUntil([&] { return leaver.Shows("MainMenu"); }));

    ASSERT_TRUE(simulation.RunUntil([&] { return core().Has<CanReset>(); }, 1h));
    simulation.Wait(1s);
    // Two bots filled the table at the start and the third took the leaver's seat. The count is
    // taken after a hand has ended, when a bot seated for that hand alone would be missing.
    EXPECT_EQ(game().Count<BotPlayer>(), 3);
}

TEST_F(OnlineFlowTest, APausedMatchIsRejoinedWithoutANewFee) {
    person.StartMatch(kOnlineMap);
    person.PlayUntil([&] { return game().Has<CanSetInput>(); });
    // Read after the fee was paid, so any later difference would be a second charge.
    const auto coins = Balance(player);
    // Makes the rejoin last long enough for its waiting screen to be seen and for Back to be tried
    // on it.
    network.roundTrip = 0.5s;
    player.Pause();
    simulation.Wait(5s);
    player.Resume();
    ASSERT_TRUE(Await("Rejoining"));
    Screenshot("rejoining");
    player.PressBack();
    EXPECT_TRUE(player.Shows("Rejoining")) << "the wait ends by itself";

    ASSERT_TRUE(simulation.RunUntil([&] { return game().Has<CanSetInput>(); }));
    simulation.Wait(0.3s);
    EXPECT_FALSE(player.Shows("Rejoining"));
    EXPECT_EQ(Balance(player), coins);
}

TEST_F(OnlineFlowTest, AMatchClosedInItsStartDelayIsOfferedAgain) {
    Search(player);
    ASSERT_TRUE(simulation.RunUntil([&] { return game().Has<CreateStart>(); }));
    // Still within the start delay: the match has been announced, but no turn has begun.
    simulation.Wait(1s);
    const auto coins = Balance(player);
    player.Relaunch();
    ASSERT_TRUE(Await("Resume"));
    player.PressBack();
    EXPECT_TRUE(player.Shows("Resume")) << "it wants an answer";
    player.Tap("Resume.rejoin");
    EXPECT_TRUE(simulation.RunUntil([&] { return game().Has<Turn>(); }, 1min));
    EXPECT_EQ(Balance(player), coins);
}

TEST_F(OnlineFlowTest, WhoPausesInTheStartDelayKeepsTheSeatAmongOthers) {
    Client& other = LaunchAnother();
    // The other client searches first, so that it is already in the room and can watch the
    // player's seat change hands.
    Search(other);
    Search(player);
    ASSERT_TRUE(simulation.RunUntil([&] { return game().Has<CreateStart>(); }));
    player.Pause();
    simulation.Wait(5s);
    // With the player away, his seat counts as a third bot in the other's view; once he is back
    // only two remain.
    EXPECT_EQ(other.contexts().game.Count<BotPlayer>(), 3);
    player.Resume();
    EXPECT_TRUE(simulation.RunUntil([&] { return game().Has<CanSetInput>(); }, 1min));
    EXPECT_EQ(other.contexts().game.Count<BotPlayer>(), 2);
}

TEST_F(OnlineFlowTest, TheDealWaitsForTheLastToSitDownOrForTheBotThatTakesHisPlace) {
    Client& last = LaunchAnother();
    for (Client* client : {&player, &LaunchAnother(), &LaunchAnother()}) {
        Search(*client);
    }
    // He stops after the server has admitted him, and before he has heard of it.
    RoomClient::instance(last.engine()).onConnectedToMaster.Subscribe(last.engine().detached, [&] {
        // Pausing through After(0s), and not inside the callback, keeps the pause from cutting
        // into the handling of the event itself.
        last.engine().detached.After(0s, [&] { last.Pause(); });
    });
    network.roundTrip = 100ms;
    last.Tap("MainMenu.playOnline");
    simulation.Wait(0.3s);
    last.Tap(QStringLiteral("Map.%1").arg(kOnlineMap));
    last.Tap("SelectBooster.play");
    ASSERT_TRUE(simulation.RunUntil([&] { return game().Has<Start>(); }));
    // The match has started with only three seated, so the first turn below can come only after a
    // bot has taken the fourth seat.
    ASSERT_EQ(game().Count<Player>(), 3);

    EXPECT_TRUE(simulation.RunUntil([&] { return game().Has<Turn>(); }, 1min));
    EXPECT_EQ(game().Count<BotPlayer>(), 1);
}

TEST_F(OnlineFlowTest, ADropIsReportedInMatchMakingAndAtTheTableAndLeadsToTheMenu) {
    Search(player);
    line.Sever();
    ASSERT_TRUE(Await("ConnectionProblem"));
    EXPECT_FALSE(game().Has<MatchMaking>());
    EXPECT_EQ(player.mixer->voices[AudioService::Searching], 0);
    // Back closes this notice, unlike the rejoin screens, which stay until they end or are
    // answered.
    player.PressBack();
    ExpectCleanMenu();

    person.StartMatch(kOnlineMap);
    line.Sever();
    ASSERT_TRUE(Await("ConnectionProblem"));
    Screenshot("connection_problem");
    player.Tap("ConnectionProblem.ok");
    ExpectCleanMenu();

    Search(player);
    ASSERT_TRUE(simulation.RunUntil([&] { return game().Has<CreateStart>(); }));
    // Here the disconnect is made by hand and its cause written two frames later, so that a server
    // timeout is reported while the start delay is running.
    RoomClient::instance().Disconnect();
    simulation.Step(2);
    game().Replace<OnDisconnected>(DisconnectCause::ServerTimeout);
    simulation.Wait(3s);
    EXPECT_TRUE(player.Shows("ConnectionProblem")) << "a drop in the start delay";
}

}  // namespace
}  // namespace zidu
