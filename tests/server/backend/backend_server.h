#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "support/harness/backend_calls.h"
#include "support/harness/postgres_database.h"
#include "support/harness/server_process.h"

namespace zidu {

enum class Engine { kSqlite, kPostgres };

inline std::string PrintToString(Engine engine) {
    return engine == Engine::kSqlite ? "Sqlite" : "Postgres";
}

// The real server with the backend on each engine: a fresh SQLite file, or a fresh database on
// the tests' PostgreSQL server. Time moves through the server's clock offset file. A restart keeps
// the data.
class BackendServerTest : public testing::TestWithParam<Engine> {
protected:
    void SetUp() override { Start(); }

    void Start(QStringList arguments = {}) {
        server.reset();
        if (GetParam() == Engine::kPostgres) {
            if (!database) {
                database.emplace();
            }
            arguments << "--database" << QString::fromStdString(database->address());
        }
        // Tests call faster than players.
        arguments << "--clock-offset-file" << folder.filePath("offset") << "--data-dir"
                  << folder.filePath("data") << "--max-calls-per-second"
                  << "100000";
        server.emplace(arguments);
        calls.emplace(server->url().port());
    }

    // Moves the server's wall clock on by `hours` from now.
    void MoveClock(double hours) {
        std::ofstream(folder.filePath("offset").toStdString())
            << static_cast<std::int64_t>(hours * 3600 * 1000);
    }

    // A new player's token.
    std::string SignIn(const std::string& deviceId) {
        const HttpAnswer answer = calls->SignIn(deviceId);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.body.value("token", "");
    }

    // Kept across restarts: the SQLite file, the session key, the clock.
    QTemporaryDir folder;
    std::optional<PostgresDatabase> database;
    std::optional<ServerProcess> server;
    std::optional<BackendCalls> calls;
};

#define ZIDU_ON_BOTH_ENGINES(Suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Engine::kSqlite, Engine::kPostgres), \
                             [](const auto& info) { return PrintToString(info.param); })

}  // namespace zidu
