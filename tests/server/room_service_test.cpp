/*
 * Drives RoomService as its clients would: requests are encoded to the wire format, received over
 * in-memory links, and the reports sent back are decoded for the tests to examine. Time is a plain
 * value that moves only when a test calls Wait, so expiries are exact and nothing sleeps. The
 * fixtures build on one another: one adds small room limits, another a shared directory whose
 * answers the test releases by hand, which shows what happens between a question and its answer.
 */
#include "server/rooms/room_service.h"

#include <gmock/gmock.h>

#include <deque>

namespace zidu::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// The client's end of a connection. It collects reports in the order sent and notes why it was
// closed, but doesn't tell the service that the connection is lost; a test does that with
// service.Lose.
struct FakeLink final : Link {
    void Send(std::string message) override {
        // One message may carry several reports.
        for (const wire::Report& report : wire::DecodeReports(message)) {
            reports.push_back(report);
        }
    }
    void Close(std::string_view reason) override { closedFor = reason; }

    template <class Report>
    Report Last() const {
        // Needs at least one report, and throws std::bad_variant_access if the last is of another
        // kind, which fails the test.
        return std::get<Report>(reports.back());
    }

    std::vector<wire::Report> reports;
    // Empty as long as the service has not closed the link.
    std::string closedFor;
    // Kept apart from the reports, as Ask clears those; with it a test can connect again as the
    // same user.
    wire::Welcome identity;
};

// The "1" is a text and the size an integer, a difference that matching respects.
const PropertyTable kOffer{{"1", "No"}, {"size", 4}};

class RoomServiceTest : public testing::Test {
protected:
    explicit RoomServiceTest(const Limits& limits = {}) : service(limits, SecureBits) {}

    // Connects without greeting, for tests of what comes before or instead of a hello.
    FakeLink& Open(const std::string& address = {}) {
        service.Open(links.emplace_back(), now, address);
        return links.back();
    }

    // Connects and greets. The default, an empty id and secret, asks for a new user; an earlier
    // identity returns as that user.
    FakeLink& Connect(const wire::Welcome& as = {}, const std::string& address = {}) {
        FakeLink& link = Open(address);
        Ask(link, wire::Hello{.userId = as.userId, .secret = as.secret});
        link.identity = link.Last<wire::Welcome>();
        return link;
    }

    // The reason when the request is refused.
    std::string Ask(FakeLink& link, const wire::Request& request) {
        // Cleared first, so that a refusal found below answers this request and not an earlier
        // one.
        link.reports.clear();
        service.Receive(link, "[" + wire::Encode(request) + "]", now);
        // Looks at the last report alone. The result is empty for an accepted request and also for
        // one that has no answer yet.
        const auto* refused =
            link.reports.empty() ? nullptr : std::get_if<wire::Refused>(&link.reports.back());
        return refused ? refused->reason : "";
    }

    // Creates a room as a new user. A member's slot is kept for 5000 ms and an empty room for 7000
    // ms, times that the tests below count on.
    FakeLink& Host(const std::string& name, int size = 4) {
        FakeLink& link = Connect();
        PropertyTable table = kOffer;
        // Left out of the listed keys below, so a random join that doesn't mention it can still
        // match.
        table.Set("unlisted", name);
        EXPECT_EQ(Ask(link, wire::Create{name, {size, 5000, 7000, table, {"1", "size"}}}), "");
        return link;
    }

    FakeLink& Guest(const std::string& name) {
        FakeLink& link = Connect();
        EXPECT_EQ(Ask(link, wire::Join{name}), "");
        return link;
    }

    // Each call is a new player who stays in the room he gets, so repeated calls fill it up. Gives
    // the room's name, or the reason of the refusal.
    std::string Match(const PropertyTable& wanted = kOffer, int size = 4) {
        FakeLink& link = Connect();
        const std::string refusal = Ask(link, wire::JoinRandom{wanted, size});
        return refusal.empty() ? link.Last<wire::Joined>().name : refusal;
    }

    // Moves the clock in one step and ticks once at its end, not at moments between.
    void Wait(Time span) { service.Tick(now += span); }

    Time now{};
    // A list, because the service and the tests hold references to links while more are added. It
    // stands before the service, so the links are destroyed after it.
    std::list<FakeLink> links;
    RoomService service;
};

TEST_F(RoomServiceTest, ARandomJoinFillsTheOldestOpenRoomWhoseListedValuesMatch) {
    // Changes a listed value from "No" to "true", so the oldest room no longer fits the offer.
    Ask(Host("started"), wire::SetRoom{{{"1", "true"}}});
    Ask(Host("closed"), wire::CloseRoom{});
    Ask(Host("abandoned"), wire::Leave{});
    Host("pair", 2);
    Host("older");
    Host("newer");

    // The text "4" is not the integer 4; in the next line the order of the keys makes no
    // difference.
    EXPECT_EQ(Match({{"1", "No"}, {"size", "4"}}), "no match");
    EXPECT_EQ(Match({{"size", 4}, {"1", "No"}}), "older");
    EXPECT_EQ(Match(), "older");
    EXPECT_EQ(Match(), "older");
    // The creator and three matches have filled the four seats of "older".
    EXPECT_EQ(Match(), "newer");
    // Both kinds of room offer the same properties, so here the room's size alone decides.
    EXPECT_EQ(Match(kOffer, 2), "pair");
    EXPECT_EQ(Match(kOffer, 2), "no match");
}

TEST_F(RoomServiceTest, ASlotIsKeptForItsTimeToLiveEvenInAClosedRoom) {
    FakeLink& host = Host("r", 2);
    FakeLink& guest = Guest("r");
    Ask(guest, wire::SetRoom{{{"25", "3"}}});
    Ask(guest, wire::CloseRoom{});
    service.Lose(host, now);
    // Of the slot's 5 s, 1 s is left.
    Wait(4s);

    FakeLink& back = Connect(host.identity);
    // The lost host's slot is no free seat, and the room is closed; the rejoin in the next line
    // succeeds all the same.
    EXPECT_EQ(Ask(Connect(), wire::Join{"r"}), "room closed or full");
    ASSERT_EQ(Ask(back, wire::Rejoin{"r"}), "");
    const auto joined = back.Last<wire::Joined>();
    // He keeps his number 1, but the role of master passed to actor 2 while he was away.
    EXPECT_EQ(std::tuple(joined.actor, joined.master, joined.open), std::tuple(1, 2, false));
    EXPECT_EQ(*joined.properties.FindText("25"), "3");

    Ask(back, wire::Leave{});
    // The guest has been silent for 4 s and the wait adds 5; a link that stays silent is closed
    // within 10 s in a test below.
    Ask(guest, wire::Ping{});
    // Leaving began a new 5 s for the slot, which ends here.
    Wait(5s);
    EXPECT_EQ(guest.Last<wire::SlotExpired>().actor, 1);
    EXPECT_EQ(Ask(back, wire::Rejoin{"r"}), "no slot to return to");

    service.Lose(guest, now);
    // An empty room lasts 7 s from the loss of its last member: it is there after 6 and gone after
    // 7.
    Wait(6s);
    EXPECT_EQ(service.RoomCount(), 1);
    Wait(1s);
    EXPECT_EQ(service.RoomCount(), 0);
}

TEST_F(RoomServiceTest, WhoCancelledIsNotMatchedBackAndHisNumberIsNotUsedAgain) {
    FakeLink& host = Host("r", 3);
    FakeLink& guest = Guest("r");
    Ask(guest, wire::Leave{});
    // One of the three seats is free, yet the room is not offered to the one who has just left it.
    EXPECT_EQ(Ask(guest, wire::JoinRandom{kOffer, 3}), "no match");
    Wait(5s);
    // Number 2 stays unused although its slot has expired.
    EXPECT_EQ(Guest("r").Last<wire::Joined>().actor, 3);
    EXPECT_EQ(host.Last<wire::PlayerEntered>().player.actorNumber, 3);
}

TEST_F(RoomServiceTest, AnIdNeedsItsSecretAndOnlyMembersWrite) {
    FakeLink& host = Host("r");
    EXPECT_THAT(host.identity.userId, MatchesRegex("[0-9a-f]{32}"));
    // The host's id with another user's secret: the greeting is not refused but gives a new user.
    FakeLink& thief = Connect({host.identity.userId, Connect().identity.secret});
    EXPECT_NE(thief.identity.userId, host.identity.userId);

    // From here to the check for no reports, whatever the thief's requests caused in the room
    // would show up.
    host.reports.clear();
    EXPECT_EQ(Ask(thief, wire::Rejoin{"r"}), "no slot to return to");
    for (const wire::Request& request : std::vector<wire::Request>{
             wire::SetRoom{kOffer}, wire::Raise{}, wire::CloseRoom{}, wire::SetTtl{}}) {
        EXPECT_EQ(Ask(thief, request), "not in a room");
    }
    EXPECT_THAT(host.reports, IsEmpty());

    Ask(thief, wire::Join{"r"});
    // What a new member is told of the others must not include their secrets.
    EXPECT_THAT(wire::Encode(thief.reports.back()), Not(HasSubstr(host.identity.secret)));
    // Written by hand to claim sender 1, the host. The service puts in the connection's own
    // number, 2.
    service.Receive(thief, R"([{"op":"raise","code":1,"text":"","sender":1}])", now);
    EXPECT_EQ(host.Last<wire::Raised>().sender, 2);
}

TEST_F(RoomServiceTest, OfAUsersConnectionsTheYoungestStaysWhicheverGreetsLast) {
    FakeLink& oldest = Connect();
    FakeLink& slow = Open();
    FakeLink& youngest = Connect(oldest.identity);
    // Opened second and greeting last, it still gives way to the link opened third: the order of
    // opening counts, not that of the greetings.
    Ask(slow, wire::Hello{.userId = oldest.identity.userId, .secret = oldest.identity.secret});
    EXPECT_THAT((std::vector{oldest.closedFor, slow.closedFor, youngest.closedFor}),
                ElementsAre("connected again elsewhere", "connected again elsewhere", ""));
}

TEST_F(RoomServiceTest, WhatPassesALimitIsRefusedWhole) {
    const Limits limits;
    // As many keys as the limit allows. The room already has "size" and "unlisted", so together
    // they pass it.
    PropertyTable many;
    for (int key = 0; key < limits.roomProperties; ++key) {
        many.Set(std::to_string(key), "");
    }
    const std::string longKey(limits.keyBytes + 1, 'k');
    const std::string longest(limits.valueBytes, 'v');
    FakeLink& host = Host("r");
    FakeLink& guest = Guest("r");
    guest.reports.clear();
    for (const wire::Request& request : std::vector<wire::Request>{
             wire::SetRoom{many}, wire::SetRoom{{{"fine", ""}, {longKey, ""}}},
             wire::SetRoom{{{"k", longest + "v"}}}, wire::SetPlayer{many},
             wire::Raise{1, longest + "v"}, wire::SetTtl{limits.ttlMs + 1, 0}}) {
        EXPECT_NE(Ask(host, request), "") << wire::NameOf(request);
    }
    // Refused whole: not even "fine", the valid property beside the key that is too long, reached
    // the other member.
    EXPECT_THAT(guest.reports, IsEmpty());

    int accepted = 0;
    while (Ask(host, wire::SetRoom{{{"big" + std::to_string(accepted), longest}}}).empty()) {
        ++accepted;
    }
    // One value fewer than would fit by division, as the keys and the properties from the room's
    // creation take space too.
    EXPECT_EQ(accepted, limits.roomPropertyBytes / limits.valueBytes - 1);
    EXPECT_EQ(Ask(host, wire::SetRoom{{{"big0", longest}}}), "") << "replacing takes no more room";

    FakeLink& founder = Connect();
    // In turn: a name taken, an empty one, one a byte too long, no seats, too many seats, and a
    // negative time.
    for (const wire::Create& create : std::vector<wire::Create>{
             {"r", {4}}, {"", {4}}, {longKey, {4}}, {"x", {0}}, {"x", {99}}, {"x", {4, -1}}}) {
        EXPECT_NE(Ask(founder, create), "");
    }
}

// Keys and texts count by their bytes, an integer as four: the table's count follows it from its
// creation through every kind of change, to the last byte.
TEST_F(RoomServiceTest, ARoomsTableCountsItsBytesFromItsCreationThroughEveryChange) {
    const Limits limits;
    const std::string longest(limits.valueBytes, 'v');
    PropertyTable table{{"n", 7}};
    // The key "n" takes one byte and its integer four.
    int bytes = 1 + 4;
    // Five bytes are set aside for a key, enough for "b" and four digits, so the table never
    // passes the limit while it is filled.
    for (int key = 0; bytes + 5 + limits.valueBytes <= limits.roomPropertyBytes; ++key) {
        table.Set("b" + std::to_string(key), longest);
        bytes += std::ssize("b" + std::to_string(key)) + limits.valueBytes;
    }
    FakeLink& host = Connect();
    ASSERT_EQ(Ask(host, wire::Create{"r", {4, 0, 0, table}}), "");
    // The bytes left over; the steps below use them up exactly, and each depends on those before
    // it.
    const int free = limits.roomPropertyBytes - bytes;
    const auto write = [&](const std::string& key, PropertyValue value) {
        return Ask(host, wire::SetRoom{{{key, std::move(value)}}}).empty();
    };
    const auto text = [](int size) { return PropertyValue(std::string(size, 'v')); };
    // The key "x" takes a byte itself, so a text of `free` bytes is one too many and one of free -
    // 1 fills the room.
    EXPECT_FALSE(write("x", text(free))) << "full from its creation";
    EXPECT_TRUE(write("x", text(free - 1)));
    EXPECT_FALSE(write("n", text(5))) << "an integer became a longer text";
    EXPECT_TRUE(write("n", text(4)));
    // Frees all bytes of the value; "y" then takes 1 + 4 = 5 of them, so "b0" can grow back to
    // five below its former length and no further.
    EXPECT_TRUE(write("b0", "")) << "a shorter value frees the difference";
    EXPECT_TRUE(write("y", 1));
    EXPECT_FALSE(write("b0", text(limits.valueBytes - 4)));
    EXPECT_TRUE(write("b0", text(limits.valueBytes - 5)));
    // "x" shrinks from free - 1 bytes to 4, which frees free - 5; "z" with its key takes exactly
    // that, leaving no byte even for the key "w".
    EXPECT_TRUE(write("x", 1)) << "a text became an integer";
    EXPECT_TRUE(write("z", text(free - 5 - 1)));
    EXPECT_FALSE(write("w", ""));
}

class RoomCountTest : public RoomServiceTest {
protected:
    static constexpr Limits kFewRooms{
        .rooms = 20, .roomsPerUser = 2, .roomsPerAddress = 6, .roomsKeptFree = 8};

    RoomCountTest() : RoomServiceTest(kFewRooms) {}

    // Connects, creates a room and goes, again and again until refused, as a hostile client
    // would; each room outlives its creator's connection. Says how many it created.
    int Flood(const std::string& address, const wire::Welcome& as = {}) {
        for (int created = 0;; ++created) {
            // With no identity given, each round is a new user from the same address.
            FakeLink& link = Connect(as, address);
            // No time for slots, but 60 s for the empty room, so it still counts after its creator
            // is gone. The numbers run on across calls, so no refusal comes from a name in use.
            const std::string refusal =
                Ask(link, wire::Create{std::to_string(++lastRoom), {4, 0, 60'000}});
            service.Lose(link, now);
            if (!refusal.empty()) {
                EXPECT_EQ(refusal, "too many rooms");
                return created;
            }
        }
    }

    int lastRoom = 0;
};

TEST_F(RoomCountTest, RoomsAreCountedByUserAndAddressAndTheLastAreKeptForThoseWhoHoldFew) {
    // Rooms held so far: 6 for "a", then 2 for the user at "b", 8 of the 20 in all.
    EXPECT_EQ(Flood("a"), kFewRooms.roomsPerAddress) << "a new user at each connection";
    const wire::Welcome user = Connect({}, "b").identity;
    EXPECT_EQ(Flood("b", user), kFewRooms.roomsPerUser);
    EXPECT_EQ(Flood("c", user), 0) << "the same user elsewhere";

    // 12 rooms are free, of which 8 are kept.
    EXPECT_EQ(Flood("d"), 4);
    // "a" is at its address limit, and "d", holding 4, may not touch the 8 that are kept.
    EXPECT_EQ(Flood("a"), 0);
    EXPECT_EQ(Flood("d"), 0);
    // Four addresses that hold nothing take two rooms each, 4 x 2 = 8, which uses up those kept.
    for (const char* fresh : {"c", "e", "f", "g"}) {
        EXPECT_EQ(Flood(fresh), kFewRooms.roomsPerUser) << fresh;
    }
    EXPECT_EQ(Flood("h"), 0) << "all taken";

    // The empty rooms expire, and with them the counts held against users and addresses.
    Wait(60s);
    EXPECT_EQ(service.RoomCount(), 0);
    EXPECT_EQ(Flood("a"), kFewRooms.roomsPerAddress);
}

TEST_F(RoomServiceTest, APeerThatBreaksTheProtocolIsToldAndDroppedAndTheRoomGoesOn) {
    // 500 requests in one message of 10,501 bytes: it passes the check of the size and is dropped
    // for the work it asks.
    std::string rejoinLoop = "[";
    for (int round = 0; round < 250; ++round) {
        rejoinLoop += R"({"op":"leave"},{"op":"rejoin","name":"r"},)";
    }
    // Replaces the comma after the last request, which would not be valid JSON.
    rejoinLoop.back() = ']';
    const std::pair<std::string, std::string> cases[] = {
        {"[{", "not JSON"},
        {"[\"\xff\"]", "not JSON"},
        {"{}", "expected a list"},
        {"[7]", "expected an object"},
        {R"([{"op":"shuffle"}])", "unknown op"},
        {R"([{"op":"ping"}])", "missing sent"},
        {R"([{"op":"join","name":7}])", "expected a text"},
        {R"([{"op":"setRoom","properties":[["k",1.5]]}])", "expected an integer"},
        {R"([{"op":"setRoom","properties":[["k",18446744073709551615]]}])", "integer out of range"},
        {R"([{"op":"setRoom","properties":[["k"]]}])", "expected a key and a value"},
        {R"([{"op":"hello","version":1,"userId":"","secret":""}])", "second hello"},
        {std::string(5000, '[') + std::string(5000, ']'), "nested too deeply"},
        {std::string(20'000, ' '), "message too large"},
        {rejoinLoop, "asking for too much"},
    };
    FakeLink& host = Host("r");
    // Slots last 1 ms, so the 2 ms waited after each case free the seat. Otherwise the dropped
    // guests would soon fill the four seats.
    Ask(host, wire::SetTtl{1, 0});
    // Brackets within a text, after an escaped quote, are not nesting and must be accepted.
    EXPECT_EQ(Ask(host, wire::SetRoom{{{"k", "\\\"" + std::string(900, '[')}}}), "");
    for (const auto& [message, reason] : cases) {
        FakeLink& hostile = Guest("r");
        service.Receive(hostile, message, now);
        EXPECT_EQ(hostile.closedFor, reason);
        EXPECT_EQ(hostile.Last<wire::Error>().reason, reason);
        // The others see an ordinary loss of connection, with the slot kept for its time.
        EXPECT_TRUE(host.Last<wire::PlayerLeft>().inactive);
        Wait(2ms);
    }
    // The service forgot the dropped peers by itself, as no test code called Lose for them.
    EXPECT_EQ(service.ConnectionCount(), 1);

    FakeLink& rude = Open();
    Ask(rude, wire::Join{"r"});
    FakeLink& old = Open();
    Ask(old, wire::Hello{.version = 0});
    EXPECT_THAT((std::vector{rude.closedFor, old.closedFor, host.closedFor}),
                ElementsAre("expected hello", "unsupported version", ""));
}

TEST_F(RoomServiceTest, AMessageEveryFrameIsFineButAFloodOrASilenceIsNot) {
    FakeLink& busy = Connect();
    FakeLink& mute = Open();
    // 600 frames at 60 a second make 10 s, long enough for the mute link to be closed.
    for (int frame = 0; frame < 600; ++frame) {
        Ask(busy, wire::Ping{});
        Wait(1.0s / 60);
    }
    EXPECT_EQ(busy.closedFor, "");
    EXPECT_EQ(mute.closedFor, wire::kSilentTooLong);

    FakeLink& bulky = Connect();
    // The clock stands still here, so all 250 come at one moment.
    for (int count = 0; count < 250; ++count) {
        Ask(busy, wire::Ping{});
    }
    // Only ten messages, but about 100,000 bytes: size counts as well as number.
    for (int count = 0; count < 10; ++count) {
        Ask(bulky, wire::Join{std::string(10'000, 'x')});
    }
    EXPECT_EQ(busy.closedFor, "sending too fast");
    EXPECT_EQ(bulky.closedFor, "sending too fast");
}

// Answers when the test says, and keeps what was filed, as the directory of several processes.
struct HeldDirectory final : SharedDirectory {
    void Match(const std::string&, const std::string&, Answer answer) override {
        // Questions of all three kinds wait in one queue and are answered in the order asked.
        pending.push_back(std::move(answer));
    }
    void Seat(const std::string&, const std::string&, bool, Answer answer) override {
        pending.push_back(std::move(answer));
    }
    void Register(const std::string&, int, const std::optional<std::string>&, const std::string&,
                  Answer answer) override {
        pending.push_back(std::move(answer));
    }
    void File(const std::string& room, bool open,
              const std::optional<std::string>& offer) override {
        filed.push_back(fmt::format("{} open {} offered {}", room, open, offer.has_value()));
    }
    void Vacate(const std::string& room, const std::string& userId) override {
        filed.push_back(fmt::format("{} vacated by {}", room, userId));
    }
    void Remove(const std::string& room) override { filed.push_back(room + " removed"); }
    void Restore(const std::string& room, int, bool, const std::optional<std::string>&,
                 const std::vector<std::string>& seats) override {
        filed.push_back(fmt::format("{} restored with {} seats", room, seats.size()));
    }

    // Answers the oldest question; there must be one waiting.
    void Answer(const Place& place) {
        // Taken out of the queue before it is called, since the call may lead to a new question.
        const auto answer = std::move(pending.front());
        pending.pop_front();
        answer(place);
    }

    std::deque<SharedDirectory::Answer> pending;
    std::vector<std::string> filed;
};

class SharedRoomServiceTest : public RoomServiceTest {
protected:
    SharedRoomServiceTest() { service.Share(shared); }

    // A room of this process, registered.
    FakeLink& HostHere(const std::string& name) {
        FakeLink& link = Connect();
        // The room is not there yet: the creation waits for the directory's answer in the next
        // line. Both times are 0, so nothing is kept for those who leave.
        Ask(link, wire::Create{name, {4, 0, 0, kOffer, {"1", "size"}}});
        shared.Answer({.kind = SharedDirectory::Place::Kind::kHere, .room = name});
        return link;
    }

    HeldDirectory shared;
};

TEST_F(SharedRoomServiceTest, WhatFollowsARequestForASeatWaitsForItsAnswer) {
    FakeLink& host = Connect();
    host.reports.clear();
    // Both requests come in one message, so the ping is already received while the creation waits.
    service.Receive(
        host,
        fmt::format("[{},{}]", wire::Encode(wire::Create{"r", {4, 0, 0, kOffer, {"1", "size"}}}),
                    wire::Encode(wire::Ping{.sent = 7})),
        now);
    EXPECT_THAT(host.reports, IsEmpty());
    shared.Answer({.kind = SharedDirectory::Place::Kind::kHere, .room = "r"});
    // The answer releases both, in the order of the requests.
    ASSERT_EQ(host.reports.size(), 2u);
    EXPECT_EQ(std::get<wire::Joined>(host.reports[0]).name, "r");
    EXPECT_EQ(host.Last<wire::Pong>().sent, 7);

    FakeLink& far = Connect();
    Ask(far, wire::JoinRandom{kOffer, 4});
    shared.Answer({.kind = SharedDirectory::Place::Kind::kElsewhere,
                   .room = "there",
                   .url = "ws://other:7413"});
    // The redirect names the request that led to it, so that the client can tell what to repeat at
    // the other address.
    const auto redirect = far.Last<wire::Redirect>();
    EXPECT_EQ(std::tuple(redirect.request, redirect.name, redirect.url),
              std::tuple("joinRandom", "there", "ws://other:7413"));

    FakeLink& refused = Connect();
    Ask(refused, wire::Create{"taken", {4, 0, 0, kOffer, {"1", "size"}}});
    shared.Answer({.refusal = kNameTaken});
    EXPECT_EQ(refused.Last<wire::Refused>().reason, "name taken");
}

TEST_F(SharedRoomServiceTest, TheDirectoryHearsOfEveryChangeOfSeatsAndOffersAndOfSeatsNobodyTook) {
    FakeLink& host = HostHere("r");
    EXPECT_THAT(shared.filed, IsEmpty());  // registered as it is

    FakeLink& guest = Connect();
    Ask(guest, wire::Join{"r"});
    shared.Answer({.kind = SharedDirectory::Place::Kind::kHere, .room = "r"});
    // With no time for slots, the seat is given back at once.
    Ask(guest, wire::Leave{});
    Ask(host, wire::CloseRoom{});
    // The guest's joining is not filed: the directory gave out that seat itself.
    EXPECT_THAT(shared.filed,
                ElementsAre("r vacated by " + guest.identity.userId, "r open false offered false"));
    shared.filed.clear();

    // Its seat was taken while it went away: it is given back, and a room made for one who went
    // is removed.
    FakeLink& gone = Connect();
    Ask(gone, wire::Join{"r"});
    // Lost between the question and its answer, which still comes.
    service.Lose(gone, now);
    shared.Answer({.kind = SharedDirectory::Place::Kind::kHere, .room = "r"});
    FakeLink& creator = Connect();
    Ask(creator, wire::Create{"s", {4, 0, 0, kOffer, {"1", "size"}}});
    service.Lose(creator, now);
    shared.Answer({.kind = SharedDirectory::Place::Kind::kHere, .room = "s"});
    EXPECT_THAT(shared.filed, ElementsAre("r vacated by " + gone.identity.userId, "s removed"));
    // Only "r" is left; "s" did not outlive its absent creator.
    EXPECT_EQ(service.RoomCount(), 1);

    // The last member goes and the room is kept for no time, so the next tick removes it.
    service.Lose(host, now);
    Wait(1s);
    EXPECT_THAT(shared.filed.back(), "r removed");
}

}  // namespace
}  // namespace zidu::server
