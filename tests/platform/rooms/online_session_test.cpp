/*
 * Runs two devices, each with its own engine and room client, against one simulated network and
 * checks what each hears. Every room event is written as a line of text into the device's `heard`,
 * which the tests read and clear. `Meet` brings both into one room and leaves their lists empty,
 * so a test starts from there and compares only what follows.
 */
#include "platform/rooms/online/online_session.h"

#include <gmock/gmock.h>

#include "platform/rooms/room_client.h"
#include "support/engine_test.h"
#include "support/harness/simulation.h"
#include "support/harness/virtual_network.h"

namespace zidu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// A room client on a bare engine, which notes what it hears.
struct Device {
    Device(Simulation& simulation, VirtualNetwork& network) : line(network.AddLine()) {
        Start();
        simulation.onStep.Subscribe(owner, [this] { engine.RunFrame(Simulation::kFrame); });
    }

    // Also serves as a restart of the app: `emplace` destroys the earlier client before it builds
    // the new one, while the engine, its data folder and the line stay as they were.
    void Start() {
        const Engine::Scope scope(engine);
        rooms.emplace();
        rooms->SetOnlineSession(std::make_unique<OnlineSession>(*rooms, line));
        Note(rooms->onConnectedToMaster, [] { return "connected"; });
        Note(rooms->onDisconnected, [](auto cause) { return NameOf(cause); });
        Note(rooms->onCreatedRoom, [] { return "created"; });
        Note(rooms->onJoinedRoom, [] { return "joined"; });
        Note(rooms->onLeftRoom, [] { return "left"; });
        Note(rooms->onJoinRoomFailed, [](auto&) { return "join failed"; });
        Note(rooms->onJoinRandomFailed, [](auto&) { return "no match"; });
        Note(rooms->onCreateRoomFailed, [](auto&) { return "create failed"; });
        Note(rooms->onPlayerEnteredRoom,
             [](auto& who) { return fmt::format("{} entered", who.actorNumber); });
        // The master is read from the room as the event arrives, so the line also shows that the
        // role has already passed on by then.
        Note(rooms->onPlayerLeftRoom, [this](auto& who) {
            return fmt::format("{} left, master {}", who.actorNumber,
                               rooms->CurrentRoom()->masterActorNumber);
        });
        // Only the first change of a report is noted, so the tests set one property in each call.
        Note(rooms->onRoomPropertiesChanged, [](auto& changes) {
            return changes.begin()->first + "=" + *TextOf(changes.begin()->second);
        });
        Note(rooms->onRoomEvent, [](int code, auto& text, int sender) {
            return fmt::format("{} {} from {}", code, text, sender);
        });
    }

    // The describer is copied into the callback, which outlives this call. It may return a literal
    // or a string, as `emplace_back` builds the line from either.
    template <class... Args>
    void Note(Event<Args...>& event, auto describe) {
        event.Subscribe(owner, [=, this](Args... args) { heard.emplace_back(describe(args...)); });
    }

    // Empties the list, so each check covers only what came after the one before.
    Lines Heard() { return std::exchange(heard, {}); }

    QTemporaryDir folder;
    Engine engine{{.dataFolder = folder.path().toStdString(), .durability = Durability::Unsynced}};
    std::shared_ptr<VirtualLine> line;
    std::optional<RoomClient> rooms;
    Lines heard;
    // Declared last and so destroyed first, before the members that the callbacks subscribed with
    // it use.
    Owner owner;
};

class OnlineSessionTest : public testing::Test {
protected:
    OnlineSessionTest() { network.roundTrip = 300ms; }

    // One second is over three round trips of 300 ms, enough for a request, its answer and what
    // follows from them.
    void Settle() { simulation.Wait(1s); }

    // Ann asks for a match before any room exists, which must fail, and then creates the room that
    // Bob's same request finds. She is therefore actor 1 and the master, and Bob is actor 2.
    void Meet() {
        ann.rooms->Connect();
        bob.rooms->Connect();
        Settle();
        ann.rooms->JoinRandomRoom({{"M", "1"}}, 4);
        ann.rooms->CreateRoom("r", {4, 90'000, 90'000, {{"M", "1"}}, {"M"}});
        Settle();
        bob.rooms->JoinRandomRoom({{"M", "1"}}, 4);
        Settle();
        EXPECT_THAT(ann.Heard(),
                    ElementsAre("connected", "no match", "created", "joined", "2 entered"));
        EXPECT_THAT(bob.Heard(), ElementsAre("connected", "joined"));
    }

    Simulation simulation;
    VirtualNetwork network{simulation};
    Device ann{simulation, network};
    Device bob{simulation, network};
};

TEST_F(OnlineSessionTest, AFramesWritesTravelTogetherAndCountOnlyOnceReported) {
    Meet();
    network.jitter = 200ms;
    const int sentBefore = bob.line->messagesSent;
    bob.rooms->SetRoomProperties({{"25", "3"}});
    bob.rooms->SetRoomProperties({{"25", "3"}});
    bob.rooms->RaiseEvent(7, "hi");
    bob.rooms->SetRoomProperties({{"30", "1"}});
    simulation.Step();
    // Four writes in one frame leave as a single message.
    EXPECT_EQ(bob.line->messagesSent, sentBefore + 1);
    // A device's own write does not show in its copy of the room until the server reports it back.
    EXPECT_EQ(bob.rooms->CurrentRoom()->properties.Find("25"), nullptr);

    // The same value set twice is reported twice, and the event keeps its place between the
    // properties.
    const Lines all{"25=3", "25=3", "7 hi from 2", "30=1"};
    // Stops at the first step in which Ann hears anything; all four lines must be there by then,
    // which they would not be if jitter could part them.
    ASSERT_TRUE(simulation.RunUntil([&] { return !ann.heard.empty(); }));
    EXPECT_EQ(ann.Heard(), all);
    Settle();
    EXPECT_EQ(bob.Heard(), all);
    EXPECT_EQ(*bob.rooms->CurrentRoom()->properties.FindText("25"), "3");
}

// Bob's own clock is 77 s behind and the round trip takes 0.3 s, yet both devices must agree with
// the server to 0.02 s. Neither the local clock nor the time of travel may leak into the result.
TEST_F(OnlineSessionTest, TheSharedClockIsTheServersWhateverTheDevicesAndTheRoundTrip) {
    bob.line->clockOffset = -77s;
    Meet();
    EXPECT_NEAR(ann.rooms->Time(), network.Now().count(), 0.02);
    EXPECT_NEAR(bob.rooms->Time(), network.Now().count(), 0.02);
}

TEST_F(OnlineSessionTest, AQuietConnectionLivesAndASilentDropIsFoundByBothSides) {
    Meet();
    simulation.Wait(60s);
    EXPECT_THAT(ann.Heard(), IsEmpty());

    // Neither side is told of the cut. Each has to notice the silence by itself within the ten
    // seconds, and the room then passes to Bob.
    ann.line->Sever();
    simulation.Wait(10s);
    EXPECT_THAT(ann.Heard(), ElementsAre("ClientTimeout"));
    EXPECT_EQ(ann.rooms->CurrentRoom(), nullptr);
    EXPECT_THAT(bob.Heard(), ElementsAre("1 left, master 2"));
    EXPECT_TRUE(bob.rooms->IsMasterClient());
}

TEST_F(OnlineSessionTest, LeavingAtAPauseNeedsNoFrameAndDoesNotReportTheMasterServerAgain) {
    Meet();
    // What follows is called while Ann's engine is paused, so it has to reach the server without
    // waiting for one of her frames. Bob hears the write before the departure, in the order of the
    // calls.
    ann.engine.SetPaused(true);
    ann.rooms->SetRoomProperties({{"36", "me"}});
    ann.rooms->LeaveRoom();
    ann.rooms->Disconnect();
    Settle();
    EXPECT_THAT(bob.Heard(), ElementsAre("36=me", "1 left, master 2"));

    ann.engine.SetPaused(false);
    Settle();
    // Ann hears of it only once she resumes. No "connected" stands between the two lines, though
    // leaving a room by itself leads back to the master server.
    EXPECT_THAT(ann.Heard(), ElementsAre("left", "DisconnectByClientLogic"));
}

TEST_F(OnlineSessionTest, OnlyTheDeviceThatKeptTheSecretGetsItsSlotBack) {
    Meet();
    const std::string id = bob.rooms->LocalPlayer().userId;
    const auto file = bob.engine.dataFolder.Path("room-identity.json");
    using std::filesystem::perms;
    // The file that proves who the player is may be read and written by its owner alone.
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);

    // Starts a new client under Bob's user id and tries to take his place in the room. The devices
    // differ only in their data folders, of which just Bob's holds the identity file.
    const auto returnAs = [&](Device& device) {
        device.Start();
        device.rooms->SetUserId(id);
        device.rooms->Connect();
        Settle();
        device.rooms->RejoinRoom("r");
        Settle();
        return device.Heard();
    };
    bob.line->Sever();
    Device thief(simulation, network);
    // Knowing the user id is not enough to rejoin.
    EXPECT_THAT(returnAs(thief), ElementsAre("connected", "join failed"));
    EXPECT_THAT(returnAs(bob), ElementsAre("connected", "joined"));
    // He returns to his old slot and is not counted as a new player.
    EXPECT_EQ(bob.rooms->LocalPlayer().actorNumber, 2);
    // The failed attempt leaves no trace in the room.
    EXPECT_THAT(ann.Heard(), ElementsAre("2 left, master 1", "2 entered"));
}

}  // namespace
}  // namespace zidu
