#include "server/backend/functions/statistics_reads.h"

#include <unordered_map>

#include "server/backend/rows_by_key.h"

namespace zidu::server {
namespace {

// A burst's worth of players signing in, as the sign-ins' batches gather; a read waits for it
// little beside a sign-in's own write. On PostgreSQL each batch is an exchange with the database
// and a wake of the server's threads: in a burst of 2,000 players a second, 3 ms cost the server
// about 15 µs a player less than 2 ms, for a read about 0.5 ms later and no later sign-in.
constexpr std::chrono::microseconds kGather{2'000};
constexpr std::chrono::microseconds kGatherOnPostgres{3'000};
constexpr size_t kMostABatch = 64;

}  // namespace

StatisticsReads::StatisticsReads(Store& store, Runner toWorkers)
    : batches_(
          std::move(toWorkers),
          [&store](std::vector<Pending>& batch) {
              ReadAll(store, batch);
              return true;
          },
          store.engine() == Store::Engine::kPostgres ? kGatherOnPostgres : kGather, kMostABatch) {}

void StatisticsReads::Read(std::string userId, Done done) {
    batches_.Add({.userId = std::move(userId), .done = std::move(done)});
}

void StatisticsReads::ReadAll(Store& store, std::vector<Pending>& batch) {
    // Each user once, though a player with two devices may read twice at once.
    std::unordered_map<std::string, Json> read;
    std::vector<Value> users;
    users.reserve(batch.size());
    for (const Pending& pending : batch) {
        if (read.emplace(pending.userId, Json::object()).second) {
            users.emplace_back(pending.userId);
        }
    }
    std::exception_ptr error;
    try {
        const std::string sql =
            RowsByKey(store.engine(), "statistics.user_id, statistics.name, statistics.value",
                      "statistics", "user_id", users);
        for (const Row& row : store.Select(sql, users)) {
            read[row.Text(0)][row.Text(1)] = row.Int(2);
        }
    } catch (...) {
        error = std::current_exception();
    }
    for (Pending& pending : batch) {
        pending.done(error, error ? Json() : read[pending.userId]);
    }
}

}  // namespace zidu::server
