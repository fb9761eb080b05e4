#include <set>

#include "platform/ecs/generated_systems.h"
#include "rooms/room_server_callback_service.h"
#include "rooms/room_server_service.h"
#include "rooms/rooms_features.h"
#include "rooms/saved_room.h"
#include "rooms/seats/fake_online_service.h"
#include "rooms/seats/room_player_property_extension.h"
#include "rooms/seats/seating.h"
#include "shell/components/catalog.h"
#include "shell/components/connection.h"
#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/profile.h"
#include "shell/components/seats.h"
#include "shell/components/timers.h"
#include "shell/config/game_config_service.h"
#include "shell/local_settings.h"
#include "shell/zidu_view_service.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using Texts = std::vector<std::string>;

struct PlainSeat : Seat {
    void SetName(const std::string& value) override { name = value; }
    void SetAvatar(const std::string&) override {}
    void SetFrame(const std::string&) override {}
    void SetBackCard(const std::string&) override {}
    void ClearSpot() override {}

    std::string name;
};

struct ChangeRecorder : ReactiveSystem<Added<RoomPropertiesThatChanged>> {
    Texts* heard;

    void Execute(Entity entity) {
        const auto& change = entity.Get<RoomPropertiesThatChanged>();
        heard->push_back(change.key + "=" + change.value.value_or("?"));
    }
};

// The rooms layer alone. The test plays the other members and the service: the room is a local
// one, whose member list it edits.
class RoomsTest : public EngineTest {
protected:
    RoomsTest() {
        core.Create<Map>(0).Add<PlayerAmount>(4).Add<MapReward>(200).Add<MapRounds>(3);
        core.Set<SelectedMap>(0);
        for (int slot = 0; slot < kSeatCount; ++slot) {
            views.Table().spots[slot] = &seats[slot];
        }
        systems.Add(RoomServerFeature()).Add(OfflineRestoreFeature()).Add(SeatReaderFeature());
        systems.AddRow<ChangeRecorder>("ChangeRecorder", &heard);
        systems.Add(ecs::CleanupSystems(game.storage()));
        engine.onUpdate.Subscribe(owner, [this] {
            systems.Execute();
            systems.Cleanup();
        });
    }

    void PlayOffline() {
        core.Raise<OfflineGame>();
        game.Raise<RequestConnectToRoomServer>();
        Step();
    }

    // Waits as "me" in an online room that holds these seats.
    void WaitOnline(const PropertyTable& seated = {}) {
        core.Raise<OnlineGame>();
        client.SetUserId("me");
        client.EnterOfflineMode();
        Step();
        client.SetRoomProperties(seated);
    }

    void Enter(int actor, const std::string& userId) {
        room().players.push_back({actor, userId});
        client.onPlayerEnteredRoom.Raise(room().players.back());
        Step();
    }

    Room& room() { return const_cast<Room&>(*client.CurrentRoom()); }
    Texts Slots() const {
        Texts shown;
        for (const PlainSeat& seat : seats) {
            shown.push_back(fmt::format("{}:{}", seat.spotId, seat.userId));
        }
        return shown;
    }

    Texts written;
    Texts heard;
    Contexts contexts;
    CoreContext& core = contexts.core;
    GameContext& game = contexts.game;
    GameConfigService config;
    ZiduViewService views;
    std::array<PlainSeat, kSeatCount> seats;
    RoomClient client{[this](const PropertyTable& changes) {
        for (const auto& change : changes) {
            written.push_back(change.first);
        }
    }};
    RoomServerService roomServer;
    RoomServerCallbackService callbacks;
    FakeOnlineService bots;
    Feature systems;
};

TEST_F(RoomsTest, AnOfflineRequestSeatsThePlayerAndThreeBotsInOneFrame) {
    core.Create<GameCatalogItem>("frame_3", Texts{"Frame"}).Raise<GameEquippedItem>();
    core.Set<NickName>("مینا");
    PlayOffline();

    EXPECT_TRUE(game.Has<MatchFound>());
    EXPECT_EQ(written, (Texts{"spot_1", "PlayerData_1", "spot_3", "PlayerData_3", "spot_2",
                              "PlayerData_2", "spot_4", "PlayerData_4"}));
    EXPECT_EQ(*room().Find(SeatRecordKey(1)),
              R"({"avatar":"avatar_1","frame":"frame_3","bakCard":"backCard_1","name":"مینا",)"
              R"("userid":"player"})");

    Step(4);
    EXPECT_TRUE(heard.empty());
    Step(3);
    EXPECT_EQ(heard.size(), 8);
    EXPECT_EQ(Slots(), (Texts{"1:player", "2:bot2", "3:bot3", "4:bot4"}));
}

TEST_F(RoomsTest, ABotNeverHasTheNameOrTheFaceOfSomeoneAtItsTable) {
    core.Set<NickName>(bots.database.bots.front().botName);
    for (int match = 0; match < 200; ++match) {
        client.Disconnect();
        game.Reset();
        PlayOffline();
        std::set<std::string> names;
        std::set<std::string> faces;
        for (const char* occupant : {"player", "bot2", "bot3", "bot4"}) {
            const auto record = RoomPlayerPropertyExtension::FindSeatRecord(occupant).value();
            names.insert(record.name);
            faces.insert(record.avatar);
        }
        ASSERT_EQ(names.size(), kSeatCount);
        ASSERT_EQ(faces.size(), kSeatCount);
    }
}

TEST_F(RoomsTest, AChangeStillPendingEndsWithItsRoom) {
    PlayOffline();
    client.Disconnect();
    Step(10);
    EXPECT_TRUE(heard.empty());

    client.EnterOfflineMode();
    Step();
    game.Raise<ReconnectGame>();
    client.EnterOfflineMode();
    Step(10);
    EXPECT_EQ(room().name, "OffLine Game");
    EXPECT_TRUE(heard.empty());
}

TEST_F(RoomsTest, OnlineTheWriterHearsItsWriteTwice) {
    WaitOnline();
    Step(10);
    heard.clear();
    roomServer.SetRoomProperties(RoomKey("25"), "3");
    client.SetRoomProperties({{"n", 4}});
    Step();
    EXPECT_EQ(heard, (Texts{"25=3", "n=?"}));
    Step(10);
    EXPECT_EQ(heard, (Texts{"25=3", "n=?", "25=3"}));
}

// A card played and the trick that gathers it, arriving together: the card must still be seen.
TEST_F(RoomsTest, OnlineAKeyThatChangesTwiceBeforeItIsReadIsReadAtEachValue) {
    WaitOnline();
    Step(10);
    heard.clear();
    client.SetRoomProperties({{"23", "7"}, {"19", "31,40"}});
    client.SetRoomProperties({{"23", ""}, {"27", "7,12,30,44"}});
    client.SetRoomProperties({{"40", "4"}});
    Step();
    EXPECT_EQ(heard, (Texts{"23=7", "19=31,40"}));
    EXPECT_EQ(*roomServer.LatestRoomProperties().FindText("23"), "7");
    Step();
    EXPECT_EQ(heard, (Texts{"23=7", "19=31,40", "23=", "27=7,12,30,44", "40=4"}));
    EXPECT_EQ(*roomServer.LatestRoomProperties().FindText("23"), "");
}

TEST_F(RoomsTest, TheFourthPersonCompletesTheRoomButNotByComingBackToIt) {
    WaitOnline();
    game.Holder<MatchMaking>().Replace<Timer>(7.5);
    Enter(2, "b");
    Enter(3, "c");
    EXPECT_FALSE(game.Has<MatchFound>());
    Enter(4, "d");
    EXPECT_TRUE(game.Has<MatchFound>());
    EXPECT_EQ(core.Get<MatchFoundTime>().value, 7.5);
    EXPECT_FALSE(game.Holder<MatchMaking>().Has<Timer>());

    game.Reset();
    room().players.pop_back();
    Enter(4, "d");
    EXPECT_FALSE(game.Has<MatchFound>());
}

TEST_F(RoomsTest, InHalalModeBotsOpposeTwoPeopleAndReplaceALeaver) {
    config.config.isFullOnlinePossible = false;
    WaitOnline({{"spot_3", "b"}});
    Enter(2, "b");
    EXPECT_TRUE(game.Has<MatchFound>());

    game.Create<Self>();
    room().players.back().isInactive = true;
    client.onPlayerLeftRoom.Raise(room().players.back());
    Step();
    EXPECT_EQ(Slots(), (Texts{"1:me", "2:bot2", "3:bot3", "4:bot4"}));
}

TEST_F(RoomsTest, SlotsTurnWithTheOwnSeatAndPassOverWhatIsBroken) {
    WaitOnline();
    client.SetRoomProperties({{"spot_1", "a"},
                              {"spot_2", "a"},
                              {"spot_3", "me"},
                              {"spot_4", "playerLeave"},
                              {"spot_9", "me"},
                              {"PlayerData_1", R"({"name":"Ava","frame":null,"userid":"a"})"},
                              {"PlayerData_2", R"({"name":7,"userid":"a"})"},
                              {"PlayerData_4", "[[["}});
    Step();
    EXPECT_EQ(game.Get<MyNewSpotsOrder>().value, (std::vector{3, 1, 4, 2}));
    EXPECT_EQ(seats[0].spotId, 3);
    EXPECT_EQ(Slots()[2], "1:a");
    EXPECT_EQ(seats[1].userId + seats[3].userId, "");

    // "a" has taken over from a bot.
    const GameEntity player = game.Create<Player>(1, "bot1").Raise<BotPlayer>();
    RoomPlayerPropertyExtension::SetSpotValues("a");
    EXPECT_EQ(seats[2].name, "Ava");
    EXPECT_EQ(player.Get<Spot>().value, &seats[2]);
    EXPECT_FALSE(player.Has<BotPlayer>());
    EXPECT_EQ(TakeLogged("is broken"), 2);
}

TEST_F(RoomsTest, ASavedRoomComesBackWholeAndAnythingElseLeadsToTheMenu) {
    const auto restore = [this](const std::string& saved) {
        engine.preferences.SetString(LocalSetting::OfflineRoomProperties, saved);
        game.Reset();
        core.Reset();
        game.Raise<ReconnectGame>();
        PlayOffline();
        game.Raise<Start>();
        Step();
        return core.Count<BackToMainMenu>() == 0;
    };
    const PropertyTable table{{"spot_1", "player"}, {"n", 4}, {"10", ""}};
    EXPECT_TRUE(restore(SavedRoomText(table)));
    EXPECT_EQ(room().properties, table);

    for (const char* saved : {"", "{}", "[1]", "7", "{\"1\":", R"({"1":{}})"}) {
        EXPECT_FALSE(restore(saved)) << saved;
    }
}

TEST_F(RoomsTest, ARefusedRejoinForgetsTheMatch) {
    engine.preferences.SetString(LocalSetting::LastRoomName, "gone");
    game.Raise<ReconnectGame>();
    client.onJoinRoomFailed.Raise("no such room");
    Step();
    EXPECT_FALSE(engine.preferences.HasKey(LocalSetting::LastRoomName));
    EXPECT_EQ(core.Count<BackToMainMenu>(), 1);
}

TEST(SeatingTest, LatecomersTakeTheSeatsThatNoMemberHoldsOrIsAboutToTake) {
    const Room room{.properties = {{"spot_1", "a"}, {"spot_3", "bot3"}, {"spot_2", "gone"}},
                    .players = {{1, "a"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}}};
    EXPECT_EQ(SeatForActor(room, 4), 4);
    EXPECT_EQ(SeatForActor(room, 5), 3);
    EXPECT_EQ(SeatForActor(room, 6), 2);
    EXPECT_EQ(SeatForActor(room, 7), std::nullopt);
}

}  // namespace
}  // namespace zidu
