/*
 * Starts the backend server with six boards, covering four score operators and three reset
 * settings, and wraps the HTTP calls that tests make on them. SetUp starts it once; a test may
 * call StartWithBoards again to restart the server and see which records it still holds. NewPlayer
 * signs a device in, and the token it returns goes with the writes and reads that follow.
 */
#pragma once

#include <fstream>

#include "server/backend/backend_server.h"

namespace zidu {

// The real server with boards of every operator and reset, from its title data.
class BoardsServerTest : public BackendServerTest {
protected:
    void SetUp() override { StartWithBoards(); }

    void StartWithBoards() {
        const nlohmann::json boards = {
            {"best", {{"operator", "best"}, {"reset", "never"}}},
            {"incr", {{"operator", "incr"}, {"reset", "never"}}},
            {"decr", {{"operator", "decr"}, {"reset", "never"}}},
            {"set", {{"operator", "set"}, {"reset", "never"}}},
            {"weekly", {{"operator", "incr"}, {"reset", "weekly"}}},
            {"monthly", {{"operator", "best"}, {"reset", "monthly"}}},
        };
        const std::string file = folder.filePath("title.json").toStdString();
        // The boards go in as JSON text inside JSON, hence the inner dump. The temporary stream
        // closes at the end of this statement, so the file is complete before the server starts.
        std::ofstream(file) << nlohmann::json{{"Leaderboards", boards.dump()}}.dump();
        // Sessions outlast the periods that the tests move through.
        Start({"--title-data", QString::fromStdString(file), "--token-lifetime-s", "315360000"});
    }

    struct Player {
        std::string id;
        std::string token;
    };
    // A failed sign-in is recorded without leaving the function, since ASSERT needs one that
    // returns void.
    Player NewPlayer(const std::string& deviceId) {
        const HttpAnswer answer = calls->SignIn(deviceId);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return {answer.body.value("user_id", ""), answer.body.value("token", "")};
    }

    HttpAnswer Write(const Player& player, const std::string& board, std::int64_t score) {
        return calls->Call("POST", "/v1/leaderboard/" + board, {{"score", score}}, player.token);
    }
    HttpAnswer List(const Player& reader, const std::string& board, const std::string& query) {
        return calls->Call("GET", "/v1/leaderboard/" + board + "?" + query, nullptr, reader.token);
    }
    HttpAnswer Around(const Player& reader, const std::string& board, const std::string& owner,
                      const std::string& query) {
        return calls->Call("GET", "/v1/leaderboard/" + board + "/owner/" + owner + "?" + query,
                           nullptr, reader.token);
    }
};

}  // namespace zidu
