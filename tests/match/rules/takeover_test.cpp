/*
 * Plays a match between two simulated clients, merges the writes the server sees into a local
 * table, and cuts off, pauses or resumes one client at a chosen moment. The step the match still
 * owes is worked out from that table, so the tests steer by what the room holds and not by what a
 * client shows. Begin has to run first: it sets the round trip, hooks the writes and seats both
 * people. PlayUntil then lets both of them act until a condition holds.
 */
#include "match/rules/card_rules.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/config/game_config_service.h"
#include "support/game_test.h"
#include "support/harness/scripted_person.h"
#include "support/harness/virtual_network.h"
#include "support/room_picture.h"

namespace zidu {
namespace {

namespace Keys = RoomPropertiesKeys;

// Two people and two bots. `player` opens the room, and so is its master.
class TakeoverTest : public GameTest {
protected:
    static constexpr int kMap = 7;
    static constexpr int kTarget = 5;

    void Begin(Seconds roundTrip) {
        network.roundTrip = roundTrip;
        // Hooked before the clients launch, so that the table follows the room from its first
        // write.
        network.service.onWrite = [this](const server::Room&, std::string_view,
                                         const PropertyTable& changes) { room.Merge(changes); };
        network.Plug(heir);
        for (Client* client : {&player, &heir}) {
            client->Launch();
            GameConfigService::instance(client->engine()).config.isFullOnlinePossible = !halal;
        }
        first.Choose(kMap);
        // The second person chooses only after the first is in the game, which is what makes
        // `player` the one who opens the room.
        ASSERT_TRUE(PlayUntil([&] { return game().Has<Self>(); }));
        second.Choose(kMap);
    }

    bool PlayUntil(const std::function<bool()>& condition, Seconds limit = 30min) {
        // The condition is tested before anyone acts. If it fails, the comma expression lets both
        // people act and yields false, so the run goes on until the condition or the limit.
        return simulation.RunUntil(
            [&] { return condition() || (first.Act(), second.Act(), false); }, limit);
    }

    MatchStep Owed() const { return StepOwedBy(room, kTarget); }
    bool PlayUntilOwed(MatchStep step, Seconds limit = 30min) {
        return PlayUntil([&] { return Owed() == step; }, limit);
    }

    bool halal = true;  // otherwise the bots come when the search times out
    VirtualNetwork network{simulation};
    // Declared after `network`, since members are built in order and this one calls into it. The
    // heir's line is plugged in Begin.
    VirtualLine& line = network.Plug(player);
    Client& heir = simulation.AddClient();
    ScriptedPerson first{simulation, player};
    ScriptedPerson second{simulation, heir};
    PropertyTable room;  // the server's
};

class TakeoverAtStepTest : public TakeoverTest, public testing::WithParamInterface<MatchStep> {};

TEST_P(TakeoverAtStepTest, TheHeirOfADroppedMasterTakesTheStep) {
    // Quick enough that the master has not written its next step before it is cut off.
    Begin(0s);
    ASSERT_TRUE(PlayUntilOwed(GetParam()));
    line.Sever();
    player.Kill();
    const bool lastHand = GetParam() == MatchStep::Winner;

    ASSERT_TRUE(PlayUntil([&] { return Owed() != GetParam(); }, 20s));
    // After the winner there is no further hand, so that case goes straight on to None. For the
    // other steps the match must play on through the end of a trick to the next card owed.
    ASSERT_TRUE(lastHand || PlayUntilOwed(MatchStep::EndOfTrick, 45s));
    simulation.Step(2);
    ASSERT_TRUE(PlayUntilOwed(lastHand ? MatchStep::None : MatchStep::Play, 1s));
    simulation.Wait(0.3s);
    EXPECT_EQ(PictureOf(heir), PictureOf(room));
    EXPECT_EQ(PictureOf(room).cards.size(), kCardCount);
    // With both people present this reads 0,1,0,1. The first entry, the dropped master's, has
    // turned to 1, while the third stays 0 for the heir.
    EXPECT_EQ(TextAt(room, Keys::DicPlayers), "1,1,0,1");
}

INSTANTIATE_TEST_SUITE_P(Hand, TakeoverAtStepTest, testing::ValuesIn(kStepsOfAHand));

// So that no drop of the master can leave the room decided and without its winner.
TEST_F(TakeoverTest, TheWinnerComesWithThePointsThatDecideTheMatch) {
    Begin(0s);
    std::optional<Seconds> decided;
    std::optional<Seconds> won;
    // Replaces the hook that Begin set, so it has to merge the changes itself before it looks at
    // the table.
    network.service.onWrite = [&](const server::Room&, std::string_view,
                                  const PropertyTable& changes) {
        room.Merge(changes);
        const auto reached = [&](RoomKey key) {
            return ParseNumber(TextAt(room, key), kTarget, kMaxHandPoints).has_value();
        };
        // Each time is taken once, at the first write that shows the fact, so later writes cannot
        // move it.
        if (!decided &&
            (reached(Keys::FirstTeamRoundScore) || reached(Keys::SecondTeamRoundScore))) {
            decided = network.Now();
        }
        if (!won && !TextAt(room, Keys::EndMatch).empty()) {
            won = network.Now();
        }
    };
    ASSERT_TRUE(PlayUntilOwed(MatchStep::None));
    // Equal times mean that no simulated time passed between the deciding points and the winner.
    EXPECT_EQ(won, decided);
    line.Sever();
    player.Kill();
    EXPECT_TRUE(PlayUntil([&] { return heir.Shows("Result.menu"); }, 30s));
}

TEST_F(TakeoverTest, TheHeirPlaysForSomeoneWhoTimedOutWhileNoOneWasMaster) {
    Begin(0.3s);
    ASSERT_TRUE(PlayUntil([&] { return heir.contexts().game.Holder<Turn>().Has<Self>(); }));
    second.attentive = false;
    // Wait, unlike PlayUntil, calls neither person's Act, so the turn runs on without a card from
    // the heir.
    simulation.Wait(15s);
    line.Sever();
    player.Kill();
    EXPECT_TRUE(PlayUntil([&] { return !TextAt(room, Keys::ground3Card).empty(); }, 12s));
}

TEST_F(TakeoverTest, SomeoneWhoPausesBetweenHandsKeepsTheSeat) {
    Begin(0s);
    ASSERT_TRUE(PlayUntil([&] { return core().Has<CanReset>(); }));
    heir.Pause();
    simulation.Wait(1s);
    heir.Resume();
    ASSERT_TRUE(PlayUntilOwed(MatchStep::Play, 10s));
    EXPECT_TRUE(heir.contexts().game.Has<Self>());
}

TEST_F(TakeoverTest, SomeoneWhoRejoinsBetweenHandsCatchesUpWithTheNext) {
    Begin(0.1s);
    ASSERT_TRUE(PlayUntilOwed(MatchStep::Reset));
    heir.Pause();
    simulation.Wait(1s);
    heir.Resume();
    ASSERT_TRUE(PlayUntilOwed(MatchStep::Play, 10s));
    simulation.Wait(0.3s);
    EXPECT_EQ(PictureOf(heir), PictureOf(room));
    EXPECT_EQ(TextAt(room, Keys::Round), "1");
    EXPECT_EQ(TextAt(room, Keys::DicPlayers), "0,1,0,1");
}

TEST_F(TakeoverTest, WhoDropsInTheGapBetweenHandsKeepsTheSeat) {
    Begin(0s);
    // CanReset without Start is the gap: one hand is over and the next has not begun.
    ASSERT_TRUE(PlayUntil([&] { return core().Has<CanReset>() && !game().Has<Start>(); }));
    const std::string userId(TextAt(room, RoomKey("spot_3")));
    heir.Pause();
    // The short limit, with the check after it, makes sure that the leaving is noticed while the
    // gap is still open.
    ASSERT_TRUE(simulation.RunUntil([&] { return game().Count<PlayerLeftRoom>() > 0; }, 0.15s));
    ASSERT_FALSE(game().Has<Start>());

    simulation.Wait(1s);
    EXPECT_EQ(TextAt(room, RoomKey("spot_3")), userId);
    // The seat keeps its user id, while its entry, the third, turns from 0 to 1.
    EXPECT_EQ(TextAt(room, Keys::DicPlayers), "0,1,1,1");
}

TEST_F(TakeoverTest, ANewcomerOnWhomTheMasterSeatsABotTakesTheSeatBack) {
    halal = false;
    Begin(0.3s);
    const RoomClient& master = RoomClient::instance(player.engine());
    ASSERT_TRUE(PlayUntil([&] { return master.CurrentRoom()->players.size() == 2; }));
    // The search time is cut to zero only once the master counts two players, so the bot lands on
    // a seat whose newcomer is already in the room.
    GameConfigService::instance(player.engine()).config.MaxMatchFoundTime = 0;
    ASSERT_TRUE(PlayUntil([&] { return TextAt(room, RoomKey("spot_3")) == "bot3"; }, 1s));

    simulation.Wait(1.2s);
    ASSERT_FALSE(game().Has<Start>());
    EXPECT_EQ(TextAt(room, RoomKey("spot_3")), master.CurrentRoom()->players.back().userId);
    EXPECT_EQ(TextAt(room, Keys::DicPlayers), "0,1,0,1");
    EXPECT_TRUE(PlayUntil([&] { return heir.contexts().game.Has<CanSetInput>(); }, 1min));
}

}  // namespace
}  // namespace zidu
