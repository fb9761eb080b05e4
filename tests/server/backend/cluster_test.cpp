#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <array>

#include "support/harness/backend_calls.h"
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
        for (auto& server : servers) {
            server.emplace(QStringList{"--database", QString::fromStdString(database.address()),
                                       "--session-key-file", folder.filePath("session-key"),
                                       "--max-calls-per-second", "100000"});
        }
    }
    BackendCalls Calls(int server) const { return BackendCalls(servers[server]->url().port()); }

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

}  // namespace
}  // namespace zidu
