#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <array>
#include <fstream>
#include <map>
#include <numeric>
#include <thread>

#include "support/harness/backend_calls.h"
#include "support/harness/patience.h"
#include "support/harness/postgres_database.h"
#include "support/harness/push_socket.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

using nlohmann::json;

// Three servers on one PostgreSQL database, signing sessions with one key.
class ClusterTest : public testing::Test {
protected:
    void SetUp() override {
        const QString titleData = folder.filePath("title.json");
        std::ofstream(titleData.toStdString())
            << json{{"Leaderboards",
                     json{{"trophies", {{"operator", "incr"}, {"reset", "never"}}}}.dump()}}
                   .dump();
        for (auto& server : servers) {
            server.emplace(QStringList{"--database", QString::fromStdString(database.address()),
                                       "--session-key-file", folder.filePath("session-key"),
                                       "--title-data", titleData, "--max-calls-per-second",
                                       "100000"});
        }
    }
    BackendCalls Calls(int server) const { return BackendCalls(servers[server]->url().port()); }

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

TEST_F(ClusterTest, AClanMessageThroughOneServerReachesMembersOnTheOthers) {
    std::vector<std::unique_ptr<Player>> players;
    for (int server = 0; server < 3; ++server) {
        players.push_back(std::make_unique<Player>(Calls(server), servers[server]->url().port(),
                                                   "player" + std::to_string(server)));
    }
    // A token of one server is good on the others.
    const std::string group =
        Calls(1)
            .Call("POST", "/v1/group",
                  {{"name", "zidu_Everywhere"}, {"open", true}, {"max_count", 50}},
                  players[0]->token)
            .body["id"];
    ASSERT_FALSE(group.empty());
    for (int player = 1; player < 3; ++player) {
        ASSERT_EQ(Calls(player)
                      .Call("POST", "/v1/group/" + group + "/join", json::object(),
                            players[player]->token)
                      .status,
                  200);
    }
    std::string channel;
    for (auto& player : players) {
        channel = player->socket.Ask(
            {{"cid", "1"},
             {"channel_join", {{"target", group}, {"type", 3}}}})["channel_join"]["id"];
    }
    players[1]->socket.Ask(
        {{"cid", "2"},
         {"channel_message_send",
          {{"channel_id", channel}, {"content", R"({"text":"from the middle"})"}}}});
    for (auto& player : players) {
        const json message = player->socket.Next([](const json& got) {
            return got.contains("channel_message") && got["channel_message"]["code"] == 0;
        })["channel_message"];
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

// Writes through every server, one after another and two at once, combine in one record each,
// and right after a write every server ranks the board the same.
TEST_F(ClusterTest, ABoardWriteOnOneServerIsRankedTheSameOnTheOthersAtOnce) {
    std::vector<HttpAnswer> players;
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
    {
        std::vector<std::jthread> writers;
        for (int server = 0; server < 2; ++server) {
            writers.emplace_back([&, server] {
                const BackendCalls calls = Calls(server);
                for (int count = 0; count < kWrites; ++count) {
                    answered[server].push_back(
                        std::stoll(write(calls, 2, 1).body.value("score", "0")));
                }
            });
        }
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

}  // namespace
}  // namespace zidu
