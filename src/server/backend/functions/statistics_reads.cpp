#include "server/backend/functions/statistics_reads.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <span>
#include <tuple>

#include "server/backend/rows_by_key.h"

namespace zidu::server {
namespace {

// How long a batch of reads gathers in a burst of players signing in. A batch costs the server
// about as much as its statement and the worker's wake, whatever the players it holds (on
// PostgreSQL an exchange with the database too), where a read waits for no durable write: in a
// burst of 2,000 players a second, 4 ms on SQLite read in half the batches that 2 ms did, and on
// PostgreSQL 3 ms cost the server about 15 µs a player less than 2 ms, for a read about 0.5 ms
// later and no later sign-in.
constexpr std::chrono::microseconds kGatherOnSqlite{4'000};
constexpr std::chrono::microseconds kGatherOnPostgres{3'000};
constexpr size_t kMostABatch = 64;

struct Statistic {
    std::string userId;
    std::string name;
    std::int64_t value;
};

// A name as a JSON document dumps it: most are plain ASCII, spelt as they are; the document
// spells any other, so that every escape and check is its own.
void AppendName(std::string& text, const std::string& name) {
    if (std::ranges::all_of(
            name, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; })) {
        text += '"';
        text += name;
        text += '"';
    } else {
        text += nlohmann::json(name).dump();
    }
}

// One user's statistics, sorted by name, as a JSON object's text.
std::string ObjectText(std::span<const Statistic> statistics) {
    std::string text = "{";
    for (const Statistic& statistic : statistics) {
        if (text.size() > 1) {
            text += ',';
        }
        AppendName(text, statistic.name);
        text += ':';
        char digits[24];
        text.append(digits, std::to_chars(digits, std::end(digits), statistic.value).ptr);
    }
    return text + '}';
}

}  // namespace

StatisticsReads::StatisticsReads(Store& store, Runner toWorkers)
    : batches_(
          std::move(toWorkers),
          [&store](std::vector<Pending>& batch) {
              ReadAll(store, batch);
              return true;
          },
          store.engine() == Store::Engine::kSqlite ? kGatherOnSqlite : kGatherOnPostgres,
          kMostABatch) {}

void StatisticsReads::Read(std::string userId, Done done) {
    batches_.Add({.userId = std::move(userId), .done = std::move(done)});
}

void StatisticsReads::ReadAll(Store& store, std::vector<Pending>& batch) {
    // Each user once, though a player with two devices may read twice at once.
    std::vector<Value> users;
    users.reserve(batch.size());
    for (auto pending = batch.begin(); pending != batch.end(); ++pending) {
        if (std::none_of(batch.begin(), pending, [&](const Pending& earlier) {
                return earlier.userId == pending->userId;
            })) {
            users.emplace_back(pending->userId);
        }
    }
    std::vector<std::string> texts(batch.size());
    std::exception_ptr error;
    try {
        const std::string sql =
            RowsByKey(store.engine(), "statistics.user_id, statistics.name, statistics.value",
                      "statistics", "user_id", users);
        const Rows rows = store.Select(sql, users);
        std::vector<Statistic> read;
        read.reserve(rows.size());
        for (const Row& row : rows) {
            read.push_back({.userId = row.Text(0), .name = row.Text(1), .value = row.Int(2)});
        }
        // By user, and a user's by name, the order of a JSON document's names.
        const auto key = [](const Statistic& statistic) {
            return std::tie(statistic.userId, statistic.name);
        };
        std::ranges::sort(read, {}, key);
        for (size_t index = 0; index < batch.size(); ++index) {
            const auto own =
                std::ranges::equal_range(read, batch[index].userId, {}, &Statistic::userId);
            texts[index] = ObjectText(own);
        }
    } catch (...) {
        error = std::current_exception();
    }
    for (size_t index = 0; index < batch.size(); ++index) {
        batch[index].done(error, error ? std::string() : std::move(texts[index]));
    }
}

}  // namespace zidu::server
