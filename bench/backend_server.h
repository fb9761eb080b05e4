#pragma once

#include <benchmark/benchmark.h>

#include <optional>

#include "support/harness/postgres_database.h"
#include "support/harness/server_process.h"

namespace zidu {

// The real server with its backend on SQLite, or on a fresh database of the PostgreSQL server of
// scripts/with-postgres, with the allowances of one address opened wide: every player of a
// benchmark comes from loopback.
struct BenchBackend {
    explicit BenchBackend(bool postgres, const QStringList& more = {}) {
        QStringList arguments = more;
        arguments << QStringList{
            "--max-calls-per-second", "10000000", "--max-connections-per-address", "100000",
            "--max-sockets",          "100000"};
        if (postgres) {
            database.emplace();
            arguments << "--database" << QString::fromStdString(database->address());
        }
        server.emplace(arguments);
    }
    std::optional<PostgresDatabase> database;
    std::optional<ServerProcess> server;
};

// A benchmark that runs once on SQLite (0) and once on PostgreSQL (1), timed in milliseconds.
inline void OnBothEngines(benchmark::internal::Benchmark* run) {
    run->ArgName("postgres")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace zidu
