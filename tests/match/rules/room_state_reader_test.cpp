/*
 * Writes values straight into the room of a running offline match, as another client could, and
 * checks how the local match takes them. Each test notes what the match holds, lets simulated time
 * pass after the write and compares again. SetUp stops on a turn that belongs to the player, so a
 * difference comes from the write and not from play going on.
 */
#include "rooms/room_server_service.h"
#include "shell/components/connection.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "support/game_test.h"
#include "support/harness/scripted_person.h"
#include "support/harness/table_hands.h"
#include "support/room_picture.h"

namespace zidu {
namespace {

namespace Keys = RoomPropertiesKeys;

// An offline match at the player's first turn, where nothing moves until they play.
class RoomStateReaderTest : public GameTest {
protected:
    void SetUp() override {
        player.Launch();
        person.StartMatch(0);
        person.PlayUntil([&] { return !CardsReadyToPlay(player).empty(); });
    }

    // Returns after 0.2 s of simulated time, so that the caller can compare at once.
    void PeerWrites(const PropertyTable& changes) {
        RoomClient::instance().SetRoomProperties(changes);
        simulation.Wait(0.2s);
    }

    ScriptedPerson person{simulation, player};
};

// Each malformed value shares a batch with a sound write to key 34, a counter that goes up by one
// per entry. Once TotalRound equals the counter the batch has been read, so an unchanged picture
// means that the bad value was refused and is not just still under way.
TEST_F(RoomStateReaderTest, AMalformedValueChangesNothingAndTheRestOfItsBatchIsApplied) {
    const PropertyTable room = RoomClient::instance().CurrentRoom()->properties;
    const MatchPicture before = PictureOf(player);
    const GameEntity hakem = game().Holder<Hakem>();
    const PropertyTable::Entry malformed[]{{"2", "player*nobody"},
                                           {"3", "player*bot3"},
                                           {"4", "5"},
                                           {"5", "0"},
                                           {"6", "4"},
                                           {"10", "1,2,53"},
                                           {"11", "1,,2"},
                                           {"12", "7,7"},
                                           {"16", "1,2"},
                                           {"17", "-1"},
                                           {"20", ",,5"},
                                           {"25", "2x"},
                                           {"27", "5"},
                                           {"29", "4"},
                                           {"30", "8"},
                                           {"31", 3},
                                           {"32", "99999999999"},
                                           {"38", "0,1,0"},
                                           {"124", "3"}};
    int hands = 0;
    for (const auto& entry : malformed) {
        SCOPED_TRACE(entry.first);
        RoomClient::instance().SetRoomProperties({entry, {"34", std::to_string(++hands)}});
        ASSERT_TRUE(simulation.RunUntil([&] { return core().Get<TotalRound>().value == hands; }));
        simulation.Wait(0.3s);

        // The space after the key keeps 2 from also matching a line about 20 or 25.
        EXPECT_EQ(TakeLogged("Room property " + entry.first + " "), 1);
        EXPECT_EQ(PictureOf(player), before);
        EXPECT_TRUE(game().Holder<Turn>().Has<Self>());
        EXPECT_EQ(game().Holder<Self>().Get<Team>().value, 1);
        EXPECT_EQ(game().Holder<Hakem>(), hakem);
        EXPECT_FALSE(core().Has<EndMatch>());
        // `room` is a copy taken before the loop, so it still has the sound value, which is put
        // back before the next entry. A key that was absent then has nothing to go back to.
        if (const PropertyValue* sound = room.Find(entry.first)) {
            PeerWrites({{entry.first, *sound}});
        }
    }
}

TEST_F(RoomStateReaderTest, ALateCopyOfAnEarlierWriteUndoesNothing) {
    const MatchPicture before = PictureOf(player);
    for (const auto& [key, value] : {std::pair{"10", "1,2,3"}, {"15", "true"}, {"25", "2"}}) {
        // Made directly as entities, so the reader meets the old values while the room's own
        // properties stay as they are.
        game().Create<RoomPropertiesThatChanged>(key, value);
    }
    simulation.Wait(0.5s);
    EXPECT_EQ(PictureOf(player), before);
    EXPECT_TRUE(game().Holder<Turn>().Has<Self>());
}

// Two clients may name one before either hears of the other's.
TEST_F(RoomStateReaderTest, ASecondTrumpInAHandLeavesTheFirst) {
    const ZiduType named = game().Get<Zidu>().value;
    // The next of four values, wrapping round: 3 gives (3 + 1) % 4 = 0, so it differs from the one
    // named and stays in range.
    const auto other = static_cast<ZiduType>((static_cast<int>(named) + 1) % 4);
    PeerWrites({{"6", std::to_string(static_cast<int>(other))}});
    EXPECT_EQ(game().Get<Zidu>().value, named);
}

TEST_F(RoomStateReaderTest, ASecondDealOrderIsClearedAndLeavesTheHands) {
    const MatchPicture before = PictureOf(player);
    PeerWrites({{"15", "true"}});
    const PropertyTable& room = RoomClient::instance().CurrentRoom()->properties;
    EXPECT_EQ(TextAt(room, Keys::dealOrder), "");
    // A picture built from the room compares with one built from the client, so this also covers
    // the hands stored in the room.
    EXPECT_EQ(PictureOf(room), before);
}

}  // namespace
}  // namespace zidu
