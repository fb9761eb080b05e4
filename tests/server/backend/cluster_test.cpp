#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <fstream>
#include <latch>
#include <map>
#include <numeric>
#include <thread>

#include "server/rooms/shared_directory.h"
#include "support/harness/backend_calls.h"
#include "support/harness/patience.h"
#include "support/harness/postgres_cluster.h"
#include "support/harness/postgres_database.h"
#include "support/harness/push_socket.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using server::kNoSuchRoom;

// Three servers on one PostgreSQL database, signing sessions with one key.
class ClusterTest : public testing::Test {
protected:
    void SetUp() override {
        const QString titleData = folder.filePath("title.json");
        std::ofstream(titleData.toStdString())
            << json{{"Leaderboards",
                     json{{"trophies", {{"operator", "incr"}, {"reset", "never"}}}}.dump()}}
                   .dump();
        for (size_t server = 0; server < servers.size(); ++server) {
            servers[server].emplace(QStringList{
                "--database", QString::fromStdString(database.address()), "--session-key-file",
                folder.filePath("session-key"), "--receipt-key-file",
                folder.filePath("receipt-key"), "--title-data", titleData, "--max-calls-per-second",
                "100000", "--clock-offset-file", OffsetFile(server)});
        }
    }
    BackendCalls Calls(int server) const { return BackendCalls(servers[server]->url().port()); }
    // Each server's clock is its own to move.
    QString OffsetFile(size_t server) const {
        return folder.filePath(QString("offset-%1").arg(server));
    }
    void MoveClock(size_t server, std::chrono::milliseconds by) const {
        std::ofstream(OffsetFile(server).toStdString()) << by.count();
    }

    // The answer to /health once `wanted` holds of it, as it does within a beat or two.
    template <class Wanted>
    std::string HealthOnce(int server, Wanted wanted) const {
        std::string health;
        for (const QDeadlineTimer limit(kPatience); !limit.hasExpired();) {
            health = Calls(server).Exchange("GET /health HTTP/1.1\r\nHost: x\r\n\r\n");
            if (wanted(health)) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return health;
    }
    std::string Url(int server) const { return servers[server]->url().toString().toStdString(); }
    int Port(int server) const { return servers[server]->url().port(); }
    // Whether `server` says that the user holds a socket, asked with another's session.
    bool Online(int server, const std::string& userId, const std::string& asking) const {
        const json users =
            Calls(server).Call("GET", "/v1/user?ids=" + userId, nullptr, asking).body["users"];
        return users.size() == 1 && users[0]["online"].get<bool>();
    }

    PostgresDatabase database;
    QTemporaryDir folder;
    std::array<std::optional<ServerProcess>, 3> servers;
};

// A signed-in player's socket on one of the servers.
struct Player {
    Player(const BackendCalls& calls, int port, const std::string& name)
        : answer(calls.SignIn("device-of-" + name)),
          token(answer.body["token"]),
          id(answer.body["user_id"]),
          socket(port, token) {}
    HttpAnswer answer;
    std::string token, id;
    PushSocket socket;
};

struct Clan {
    std::string group, channel;
};

// Puts each player, signed in on the server of its place, in one open clan and its chat.
Clan InOneClanChat(const std::function<BackendCalls(int)>& calls,
                   const std::vector<std::unique_ptr<Player>>& players) {
    // A token of one server is good on the others.
    const std::string group =
        calls(1)
            .Call("POST", "/v1/group",
                  {{"name", "zidu_Everywhere"}, {"open", true}, {"max_count", 50}},
                  players[0]->token)
            .body["id"];
    EXPECT_FALSE(group.empty());
    for (int player = 1; player < static_cast<int>(players.size()); ++player) {
        EXPECT_EQ(calls(player)
                      .Call("POST", "/v1/group/" + group + "/join", json::object(),
                            players[player]->token)
                      .status,
                  200);
    }
    std::string channel;
    for (const auto& player : players) {
        channel = player->socket.Ask(
            {{"cid", "1"},
             {"channel_join", {{"target", group}, {"type", 3}}}})["channel_join"]["id"];
    }
    return {group, channel};
}

json Say(Player& player, const std::string& channel, const std::string& content) {
    return player.socket.Ask(
        {{"cid", "2"}, {"channel_message_send", {{"channel_id", channel}, {"content", content}}}});
}

json NextChatMessage(Player& player) {
    return player.socket.Next([](const json& got) {
        return got.contains("channel_message") && got["channel_message"]["code"] == 0;
    })["channel_message"];
}

TEST_F(ClusterTest, HealthNamesTheProcessAndItsLivePeers) {
    const auto names = [](const std::string& url) { return testing::HasSubstr(url + "\n"); };
    const std::string health = HealthOnce(0, [&](const std::string& got) {
        return testing::Value(got, testing::AllOf(names(Url(1)), names(Url(2))));
    });
    EXPECT_THAT(health, testing::HasSubstr("database answers\nprocess " + Url(0) + "\n"));
    EXPECT_THAT(health, testing::AllOf(names("peer " + Url(1)), names("peer " + Url(2))));
    // A process that stops leaves at once; one that dies is dropped when its beat has stopped.
    ASSERT_TRUE(servers[1]->Stop());
    EXPECT_THAT(
        HealthOnce(0, [&](const std::string& got) { return !testing::Value(got, names(Url(1))); }),
        testing::AllOf(names("peer " + Url(2)), testing::Not(names(Url(1)))));
}

TEST_F(ClusterTest, EveryServerSignsTheStoresReceiptsWithTheOneKey) {
    const HttpAnswer key = Calls(0).Call("GET", "/v1/purchases/key");
    ASSERT_EQ(key.status, 200);
    for (int server = 1; server < 3; ++server) {
        EXPECT_EQ(Calls(server).Call("GET", "/v1/purchases/key").body, key.body);
    }
}

TEST_F(ClusterTest, AClanMessageThroughOneServerReachesMembersOnTheOthers) {
    std::vector<std::unique_ptr<Player>> players;
    players.reserve(3);
    for (int server = 0; server < 3; ++server) {
        players.push_back(std::make_unique<Player>(Calls(server), servers[server]->url().port(),
                                                   "player" + std::to_string(server)));
    }
    const auto [group, channel] = InOneClanChat([&](int server) { return Calls(server); }, players);
    ASSERT_FALSE(HasFailure());
    Say(*players[1], channel, R"({"text":"from the middle"})");
    for (auto& player : players) {
        const json message = NextChatMessage(*player);
        EXPECT_EQ(message["content"], R"({"text":"from the middle"})");
        EXPECT_EQ(message["sender_id"], players[1]->id);
    }

    // Rights are the same on every server; a removal through one tells the member on another,
    // live.
    ASSERT_EQ(Calls(2)
                  .Call("POST", "/v1/group/" + group + "/kick?user_ids=" + players[2]->id,
                        json::object(), players[1]->token)
                  .status,
              403);
    ASSERT_EQ(Calls(0)
                  .Call("POST", "/v1/group/" + group + "/promote?user_ids=" + players[1]->id,
                        json::object(), players[0]->token)
                  .status,
              200);
    ASSERT_EQ(Calls(1)
                  .Call("POST", "/v1/group/" + group + "/kick?user_ids=" + players[2]->id,
                        json::object(), players[1]->token)
                  .status,
              200);
    const json notice =
        players[2]->socket.Next([](const json& got) { return got.contains("notifications"); });
    EXPECT_EQ(notice["notifications"]["notifications"][0]["code"], 1001);
}

// A push waits for a server that has not read it yet, however far ahead another server's clock
// runs: here one that stalled, and reads on once it goes on.
TEST_F(ClusterTest, AServerWhoseClockRunsAheadPrunesNoPushThatAStalledOneHasStillToRead) {
    std::vector<std::unique_ptr<Player>> players;
    players.reserve(3);
    for (int server = 0; server < 3; ++server) {
        players.push_back(std::make_unique<Player>(Calls(server), Port(server),
                                                   "pruned" + std::to_string(server)));
    }
    const Clan clan = InOneClanChat([&](int server) { return Calls(server); }, players);
    ASSERT_FALSE(HasFailure());
    MoveClock(0, 5min);
    servers[2]->Freeze();
    Say(*players[1], clan.channel, R"({"text":"first"})");
    Say(*players[0], clan.channel, R"({"text":"second, from ahead"})");
    // Once its sender's server has read the second, that server has also pruned what it would.
    const auto content = [&](int player) -> std::string {
        return NextChatMessage(*players[player])["content"];
    };
    ASSERT_EQ(content(1), R"({"text":"first"})");
    ASSERT_EQ(content(1), R"({"text":"second, from ahead"})");
    servers[2]->Thaw();
    ASSERT_EQ(content(2), R"({"text":"first"})");
    EXPECT_EQ(content(2), R"({"text":"second, from ahead"})");
}

// A room client that follows a redirect as the game does: to the process named, under the same
// identity, joining the room there by name.
class RoomGuest {
public:
    explicit RoomGuest(int port, const wire::Welcome& as = {}) { Connect(port, as); }

    // What the request ended in: Joined or Refused.
    wire::Report Seek(const wire::Request& request) {
        client_->Send(request);
        for (;;) {
            for (wire::Report& report : wire::DecodeReports(client_->Receive().value())) {
                if (const auto* redirect = std::get_if<wire::Redirect>(&report)) {
                    ++redirects;
                    Connect(QUrl(QString::fromStdString(redirect->url)).port(), identity);
                    client_->Send(redirect->request == "rejoin"
                                      ? wire::Request(wire::Rejoin{redirect->name})
                                      : wire::Request(wire::Join{redirect->name}));
                } else if (std::holds_alternative<wire::Joined>(report) ||
                           std::holds_alternative<wire::Refused>(report)) {
                    return report;
                }
            }
        }
    }
    // The room's name, or why there is none.
    std::string Room(const wire::Request& request) {
        const wire::Report report = Seek(request);
        const auto* joined = std::get_if<wire::Joined>(&report);
        return joined ? joined->name : "refused: " + std::get<wire::Refused>(report).reason;
    }

    RawClient& client() { return *client_; }
    void Drop() { client_.reset(); }

    wire::Welcome identity;
    int redirects = 0;

private:
    void Connect(int port, const wire::Welcome& as) {
        client_ = std::make_unique<RawClient>(port);
        client_->Upgrade().Send(wire::Hello{.userId = as.userId, .secret = as.secret});
        identity = client_->Await<wire::Welcome>();
    }

    std::unique_ptr<RawClient> client_;
};

const PropertyTable kOffer{{"map", "Paris"}, {"halal", 0}};

wire::Create Table(const std::string& name) {
    return {name, {4, 60'000, 60'000, kOffer, {"map", "halal"}}};
}

TEST_F(ClusterTest, PlayersOnEveryServerMeetInOneRoomFoundByAnyOfTheWays) {
    RoomGuest host(Port(0));
    ASSERT_EQ(host.Room(Table("table")), "table");
    EXPECT_EQ(RoomGuest(Port(1)).Room(Table("table")), "refused: name taken");

    std::vector<std::unique_ptr<RoomGuest>> guests;
    wire::Report joined;
    for (int server : {1, 2, 0}) {
        guests.push_back(std::make_unique<RoomGuest>(Port(server)));
        joined = guests.back()->Seek(wire::JoinRandom{kOffer, 4});
        ASSERT_TRUE(std::holds_alternative<wire::Joined>(joined)) << server;
        EXPECT_EQ(std::get<wire::Joined>(joined).name, "table");
        EXPECT_EQ(guests.back()->redirects, server == 0 ? 0 : 1);
    }
    EXPECT_EQ(std::get<wire::Joined>(joined).players.size(), 4u);
    EXPECT_THAT(RoomGuest(Port(2)).Room(wire::JoinRandom{kOffer, 4}), "refused: no match");
    EXPECT_THAT(RoomGuest(Port(1)).Room(wire::Join{"table"}), "refused: room closed or full");
    EXPECT_THAT(RoomGuest(Port(1)).Room(wire::Rejoin{"table"}), "refused: no slot to return to");

    // A player who dropped comes back through another server, to the same seat.
    const wire::Welcome identity = guests[0]->identity;
    guests[0]->Drop();
    host.client().Await<wire::PlayerLeft>();
    RoomGuest back(Port(2), identity);
    const wire::Report rejoined = back.Seek(wire::Rejoin{"table"});
    ASSERT_TRUE(std::holds_alternative<wire::Joined>(rejoined));
    EXPECT_EQ(std::get<wire::Joined>(rejoined).actor, 2);
    EXPECT_EQ(std::get<wire::Joined>(rejoined).players.size(), 4u);
    EXPECT_EQ(back.identity.userId, identity.userId);
}

TEST_F(ClusterTest, ManyPlayersAtOnceOnTwoServersFillTheOldestRoomsAndNoMore) {
    RoomGuest first(Port(0));
    RoomGuest second(Port(1));
    ASSERT_EQ(first.Room(Table("first")), "first");
    ASSERT_EQ(second.Room(Table("second")), "second");

    constexpr int kPlayers = 14;
    std::vector<std::unique_ptr<RoomGuest>> players;
    players.reserve(kPlayers);
    for (int each = 0; each < kPlayers; ++each) {
        players.push_back(std::make_unique<RoomGuest>(Port(each % 2)));
    }
    std::vector<std::string> found(kPlayers);
    std::latch start(kPlayers);
    std::vector<std::jthread> threads;
    threads.reserve(kPlayers);
    for (int each = 0; each < kPlayers; ++each) {
        threads.emplace_back([&, each] {
            start.arrive_and_wait();
            found[each] = players[each]->Room(wire::JoinRandom{kOffer, 4});
        });
    }
    threads.clear();
    std::map<std::string, int> counts;
    for (const std::string& room : found) {
        ++counts[room];
    }
    // Three seats were free in each: none is left free while a player went without, and none
    // was given twice.
    EXPECT_THAT(counts, testing::ElementsAre(testing::Pair("first", 3),
                                             testing::Pair("refused: no match", 8),
                                             testing::Pair("second", 3)));
}

TEST_F(ClusterTest, AServerThatDiesTakesOnlyItsOwnRoomsAlong) {
    RoomGuest doomed(Port(0));
    ASSERT_EQ(doomed.Room(Table("doomed")), "doomed");
    RoomGuest guest(Port(1));
    ASSERT_EQ(guest.Room(wire::Join{"doomed"}), "doomed");
    RoomGuest survivor(Port(1));
    ASSERT_EQ(survivor.Room(Table("survivor")), "survivor");

    servers[0]->Kill();
    // Its players lose the connection, which the game answers with its connection-problem path.
    for (RoomGuest* lost : {&doomed, &guest}) {
        while (lost->client().Receive()) {
        }
    }
    survivor.client().Send(wire::SetRoom{{{"after", 1}}});
    EXPECT_EQ(survivor.client().Await<wire::RoomChanged>().properties,
              PropertyTable({{"after", 1}}));

    // Until its beat is seen to have stopped, its rooms are still sent to, in vain; then they are
    // found nowhere, and the others' still are.
    const auto gone = [&] {
        try {
            return RoomGuest(Port(2)).Room(wire::Join{"doomed"}) == "refused: no such room";
        } catch (const std::exception&) {
            return false;
        }
    };
    for (const QDeadlineTimer limit(kPatience); !gone();) {
        ASSERT_FALSE(limit.hasExpired());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(RoomGuest(Port(2)).Room(wire::Join{"survivor"}), "survivor");
}

// The answer once it is not `unwanted`, as it comes to be within the tests' patience.
template <class Ask>
auto Eventually(Ask ask, const decltype(ask())& unwanted) {
    for (const QDeadlineTimer limit(kPatience);; std::this_thread::sleep_for(100ms)) {
        auto answer = ask();
        if (answer != unwanted || limit.hasExpired()) {
            return answer;
        }
    }
}

// Its sockets too: their rows went with its own, and its players are online again once it is back.
TEST_F(ClusterTest, AServerTakenForDeadWhileItStalledFilesItsRoomsAgain) {
    RoomGuest host(Port(0));
    ASSERT_EQ(host.Room(Table("stalled")), "stalled");
    const Player ana(Calls(0), Port(0), "ana");
    const std::string bob = Calls(1).SignIn("device-of-bob").body["token"];
    ASSERT_TRUE(Eventually([&] { return Online(1, ana.id, bob); }, false));
    // Its peers judge only once they have beaten for as long as a dead one's silence.
    std::this_thread::sleep_for(11s);
    servers[0]->Freeze();
    // Asked without following the redirect, which would wait for the frozen one.
    const auto dropped = [&] {
        RawClient asking(Port(1));
        asking.Greet();
        asking.Send(wire::Join{"stalled"});
        for (;;) {
            for (const wire::Report& report : wire::DecodeReports(asking.Receive().value())) {
                if (std::holds_alternative<wire::Redirect>(report)) {
                    return false;
                }
                if (const auto* refused = std::get_if<wire::Refused>(&report)) {
                    return refused->reason == kNoSuchRoom;
                }
            }
        }
    };
    ASSERT_TRUE(Eventually(dropped, false));
    EXPECT_FALSE(Online(1, ana.id, bob));
    servers[0]->Thaw();
    EXPECT_EQ(Eventually([&] { return RoomGuest(Port(1)).Room(wire::Join{"stalled"}); },
                         std::string("refused: no such room")),
              "stalled");
    EXPECT_TRUE(Eventually([&] { return Online(1, ana.id, bob); }, false));
}

// And the pushes of one process reach the sockets of another again.
TEST(ClusterRestartTest, WhilePostgresRestartsCallsFailAtOnceAndAfterwardsNothingCommittedIsLost) {
    PostgresCluster postgres;
    QTemporaryDir folder;
    const QStringList arguments{"--database", QString::fromStdString(postgres.address()),
                                "--session-key-file", folder.filePath("session-key")};
    ServerProcess server(arguments);
    ServerProcess other(arguments);
    const int port = server.url().port();
    const BackendCalls calls(port);
    const std::string token = calls.SignIn("device-before-the-restart").body["token"];
    Player ana(calls, port, "ana");
    Player bob(BackendCalls(other.url().port()), other.url().port(), "bob");
    const std::string group =
        calls
            .Call("POST", "/v1/group",
                  {{"name", "zidu_Restarted"}, {"open", true}, {"max_count", 50}}, ana.token)
            .body["id"];
    ASSERT_EQ(calls.Call("POST", "/v1/group/" + group + "/join", json::object(), bob.token).status,
              200);
    std::string channel;
    for (Player* member : {&ana, &bob}) {
        channel = member->socket.Ask(
            {{"cid", "1"},
             {"channel_join", {{"target", group}, {"type", 3}}}})["channel_join"]["id"];
    }
    const json saved{{"collection", "config"}, {"key", "kept"}, {"value", R"({"kept":1})"}};
    ASSERT_EQ(calls.Call("PUT", "/v1/storage", {{"objects", {saved}}}, token).status, 200);
    RoomGuest host(port);
    ASSERT_EQ(host.Room(Table("before")), "before");

    const auto read = [&] {
        const HttpAnswer answer =
            calls.Call("POST", "/v1/storage/read",
                       {{"object_ids", {{{"collection", "config"}, {"key", "kept"}}}}}, token);
        return answer.status == 200 ? answer.body["objects"][0]["value"].dump()
                                    : std::to_string(answer.status);
    };
    const std::string unavailable = "refused: the room directory does not answer";
    postgres.Stop();
    EXPECT_EQ(read(), "503");
    EXPECT_EQ(RoomGuest(port).Room(wire::JoinRandom{kOffer, 4}), unavailable);
    EXPECT_EQ(RoomGuest(port).Room(Table("during")), unavailable);
    // The room that lives here goes on without the database.
    host.client().Send(wire::SetRoom{{{"during", 1}}});
    EXPECT_EQ(host.client().Await<wire::RoomChanged>().properties, PropertyTable({{"during", 1}}));

    postgres.Start();
    EXPECT_EQ(Eventually(read, std::string("503")), json(R"({"kept":1})").dump());
    const json sent{{"cid", "2"},
                    {"channel_message_send",
                     {{"channel_id", channel}, {"content", R"({"text":"after the restart"})"}}}};
    ASSERT_FALSE(Eventually([&] { return ana.socket.Ask(sent).contains("error"); }, true));
    EXPECT_EQ(bob.socket.Next([](const json& got) {
        return got.contains("channel_message") && got["channel_message"]["code"] == 0;
    })["channel_message"]["content"],
              R"({"text":"after the restart"})");
    EXPECT_EQ(Eventually([&] { return RoomGuest(port).Room(wire::Join{"before"}); }, unavailable),
              "before");
    EXPECT_EQ(RoomGuest(port).Room(Table("after")), "after");
}

// Writes through every server, one after another and two at once, combine in one record each,
// and right after a write every server ranks the board the same.
TEST_F(ClusterTest, ABoardWriteOnOneServerIsRankedTheSameOnTheOthersAtOnce) {
    std::vector<HttpAnswer> players;
    players.reserve(3);
    for (int server = 0; server < 3; ++server) {
        players.push_back(Calls(server).SignIn("device-of-ranked" + std::to_string(server)));
    }
    const auto token = [&](int player) { return players[player].body["token"].get<std::string>(); };
    const auto id = [&](int player) { return players[player].body["user_id"].get<std::string>(); };
    const auto write = [&](const BackendCalls& calls, int player, std::int64_t score) {
        return calls.Call("POST", "/v1/leaderboard/trophies", {{"score", score}}, token(player));
    };
    std::map<std::string, std::int64_t> totals;
    // Every server's listing, checked against the totals; gives the first.
    const auto expectSameEverywhere = [&](const std::string& after) {
        std::vector<std::pair<std::int64_t, std::string>> order;
        order.reserve(totals.size());
        for (const auto& [owner, total] : totals) {
            order.emplace_back(-total, owner);
        }
        std::ranges::sort(order);
        const json first =
            Calls(0).Call("GET", "/v1/leaderboard/trophies?limit=10", nullptr, token(0)).body;
        ASSERT_EQ(first["records"].size(), order.size()) << after;
        for (size_t rank = 0; rank < order.size(); ++rank) {
            const json& record = first["records"][rank];
            EXPECT_EQ(record["owner_id"], order[rank].second) << after;
            EXPECT_EQ(record["score"], std::to_string(-order[rank].first)) << after;
            EXPECT_EQ(record["rank"], std::to_string(rank + 1)) << after;
        }
        for (int server = 1; server < 3; ++server) {
            EXPECT_EQ(Calls(server)
                          .Call("GET", "/v1/leaderboard/trophies?limit=10", nullptr, token(server))
                          .body["records"],
                      first["records"])
                << after << " on server " << server;
        }
    };
    for (int round = 0; round < 5; ++round) {
        for (int player = 0; player < 3; ++player) {
            const int server = (player + round) % 3;
            const std::int64_t score = (round * 7 + player * 5) % 11 - 4;
            const HttpAnswer answer = write(Calls(server), player, score);
            totals[id(player)] += score;
            ASSERT_EQ(answer.status, 200) << answer.body;
            EXPECT_EQ(answer.body["score"], std::to_string(totals[id(player)]));
            expectSameEverywhere(
                fmt::format("player {} wrote {} on server {}", player, score, server));
        }
    }

    // Two servers at once on one record: no write is lost, and each answers its own total.
    constexpr int kWrites = 25;
    std::array<std::vector<std::int64_t>, 2> answered;
    std::array<std::vector<std::string>, 2> refused;
    {
        std::vector<std::jthread> writers;
        writers.reserve(2);
        for (int server = 0; server < 2; ++server) {
            writers.emplace_back([&, server] {
                const BackendCalls calls = Calls(server);
                for (int count = 0; count < kWrites; ++count) {
                    const HttpAnswer answer = write(calls, 2, 1);
                    if (answer.status != 200) {
                        refused[server].push_back(
                            fmt::format("{} {}", answer.status, answer.body.dump()));
                    }
                    answered[server].push_back(std::stoll(answer.body.value("score", "0")));
                }
            });
        }
    }
    for (int server = 0; server < 2; ++server) {
        EXPECT_THAT(refused[server], testing::IsEmpty())
            << "on server " << server << ", whose log says:\n"
            << servers[server]->Log();
    }
    std::vector<std::int64_t> all = answered[0];
    all.insert(all.end(), answered[1].begin(), answered[1].end());
    std::ranges::sort(all);
    std::vector<std::int64_t> expected(2 * kWrites);
    std::iota(expected.begin(), expected.end(), totals[id(2)] + 1);
    EXPECT_EQ(all, expected);
    totals[id(2)] += 2 * kWrites;
    expectSameEverywhere("the writes at once");
}

// Reads that keep one server's looks at the database busy: a read that comes while a look is
// under way still sees the write that another server has just answered.
TEST_F(ClusterTest, AReadAmongBusyReadersSeesWhatAnotherServerHasJustWritten) {
    const HttpAnswer writer = Calls(0).SignIn("device-of-busy-writer");
    const std::string token = writer.body["token"];
    const std::string path =
        "/v1/leaderboard/trophies?limit=3&owner_ids=" + writer.body["user_id"].get<std::string>();
    std::atomic<bool> stop = false;
    constexpr int kReaders = 4;
    std::vector<std::jthread> readers;
    readers.reserve(kReaders);
    for (int reader = 0; reader < kReaders; ++reader) {
        readers.emplace_back([&] {
            const BackendCalls calls = Calls(1);
            while (!stop) {
                calls.Call("GET", path, nullptr, token);
            }
        });
    }
    const BackendCalls onWriter = Calls(0);
    const BackendCalls onReader = Calls(1);
    std::vector<json> seen;
    for (int total = 1; total <= 40; ++total) {
        if (onWriter.Call("POST", "/v1/leaderboard/trophies", {{"score", 1}}, token).status !=
            200) {
            break;
        }
        seen.push_back(onReader.Call("GET", path, nullptr, token).body["owner_records"]);
    }
    stop = true;
    readers.clear();
    ASSERT_EQ(seen.size(), 40u);
    for (size_t write = 0; write < seen.size(); ++write) {
        ASSERT_EQ(seen[write].size(), 1u) << "after write " << write + 1;
        EXPECT_EQ(seen[write][0]["score"], std::to_string(write + 1))
            << "after write " << write + 1;
    }
}

// Every write waits for the other servers to hear of it, but one that has stalled holds the writes
// up only for a while, and once it is back its reads see what was written meanwhile.
TEST_F(ClusterTest, AStalledServerHoldsUpNoBoardWriteForGoodAndReadsItOnceBack) {
    const HttpAnswer player = Calls(0).SignIn("device-of-stalled-reader");
    const std::string token = player.body["token"];
    const std::string path =
        "/v1/leaderboard/trophies?limit=1&owner_ids=" + player.body["user_id"].get<std::string>();
    const auto write = [&] {
        return Calls(0).Call("POST", "/v1/leaderboard/trophies", {{"score", 1}}, token);
    };
    const auto readOn = [&](int server) {
        return Calls(server).Call("GET", path, nullptr, token).body["owner_records"];
    };
    ASSERT_EQ(write().status, 200);
    ASSERT_EQ(readOn(1).size(), 1u);
    servers[1]->Freeze();
    for (const int total : {2, 3}) {
        const HttpAnswer answer = write();
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(answer.body["score"], std::to_string(total));
    }
    EXPECT_EQ(readOn(2)[0]["score"], "3");
    servers[1]->Thaw();
    EXPECT_EQ(readOn(1)[0]["score"], "3");
    ASSERT_EQ(write().status, 200);
    EXPECT_EQ(readOn(1)[0]["score"], "4");
}

// Whoever holds a socket on one server is online for all of them, and offline once it closes.
TEST_F(ClusterTest, APlayerWithASocketOnOneServerIsOnlineOnEveryServer) {
    auto ana = std::make_unique<Player>(Calls(0), servers[0]->url().port(), "ana");
    const std::string anaId = ana->id;
    const std::string bob = Calls(1).SignIn("device-of-bob").body["token"];
    const auto online = [&](int server) { return Online(server, anaId, bob); };
    // The server that holds the socket writes it down just after it opens, or closes.
    const auto awaitOnline = [&](bool wanted) {
        for (const auto limit = std::chrono::steady_clock::now() + kPatience;
             online(1) != wanted && std::chrono::steady_clock::now() < limit;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    awaitOnline(true);
    for (int server = 0; server < 3; ++server) {
        EXPECT_TRUE(online(server)) << "on server " << server;
    }
    ana.reset();
    awaitOnline(false);
    for (int server = 0; server < 3; ++server) {
        EXPECT_FALSE(online(server)) << "on server " << server;
    }
}

TEST_F(ClusterTest, PlayersComingAndGoingTogetherOnTwoServersAreSeenAsTheyLastAreEverywhere) {
    constexpr int kPlayers = 18;
    const auto join = [&](int i) {
        return std::make_unique<Player>(Calls(i % 2), Port(i % 2), fmt::format("p{}", i));
    };
    // Close together, so that the servers write them several to a batch, some twice over: a
    // third leave, a third leave and come back at once, a third stay.
    std::vector<std::unique_ptr<Player>> players;
    std::vector<std::string> ids;
    for (int i = 0; i < kPlayers; ++i) {
        players.push_back(join(i));
        ids.push_back(players.back()->id);
    }
    std::vector<bool> wanted;
    for (int i = 0; i < kPlayers; ++i) {
        if (i % 3 != 2) {
            players[i].reset();
        }
        if (i % 3 == 1) {
            players[i] = join(i);
        }
        wanted.push_back(i % 3 != 0);
    }
    const std::string watcher = Calls(2).SignIn("device-of-watcher").body["token"];
    for (int server = 0; server < 3; ++server) {
        std::vector<bool> seen;
        for (const QDeadlineTimer limit(kPatience); seen != wanted && !limit.hasExpired();
             std::this_thread::sleep_for(50ms)) {
            seen.clear();
            for (const std::string& id : ids) {
                seen.push_back(Online(server, id, watcher));
            }
        }
        EXPECT_EQ(seen, wanted) << "on server " << server;
    }
}

}  // namespace
}  // namespace zidu
