#include "server/backend/accounts/new_accounts.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace zidu::server {
namespace {

// How long a batch in a burst gathers: a few sign-ins' worth at thousands a second, and little
// beside the rest of a sign-in.
constexpr std::chrono::microseconds kGather{2'000};
// The most accounts that a batch writes, whose failure writes each of them again alone.
constexpr size_t kMostABatch = 64;

// The user of each device of the batch that has one, by the device's hash.
std::unordered_map<std::string, std::string> Known(Transaction& transaction,
                                                   const std::vector<std::string>& hashes) {
    std::vector<Value> values(hashes.begin(), hashes.end());
    const std::string sql =
        "SELECT id_hash, user_id FROM devices WHERE " + OneOf("id_hash", values);
    std::unordered_map<std::string, std::string> known;
    for (const Row& row : transaction.Query(sql, values)) {
        known.emplace(row.Text(0), row.Text(1));
    }
    return known;
}

}  // namespace

void Inserts::Add(std::string_view into, std::vector<Value> row) {
    auto table = std::ranges::find(tables_, into, &Table::into);
    if (table == tables_.end()) {
        table = tables_.insert(table, {.into = into});
    }
    table->rows.push_back(std::move(row));
}

void Inserts::WriteTo(Transaction& transaction) const {
    for (const Table& table : tables_) {
        const size_t columns = table.rows.front().size();
        const std::string tuple = Placeholders(columns);
        InChunks(table.rows.size(), kMostABatch, [&](size_t first, size_t count) {
            std::string sql = "INSERT INTO " + std::string(table.into) + " VALUES " + tuple;
            std::vector<Value> values;
            values.reserve(count * columns);
            for (size_t row = first; row < first + count; ++row) {
                if (row > first) {
                    sql += ", " + tuple;
                }
                values.insert(values.end(), table.rows[row].begin(), table.rows[row].end());
            }
            transaction.Execute(sql, values);
        });
    }
}

bool Inserts::empty() const { return tables_.empty(); }

NewAccounts::NewAccounts(Store& store, Runner toWorkers)
    : batches_(
          std::move(toWorkers),
          [&store](std::vector<Pending>& batch) {
              const bool made = Write(store, batch);
              for (Pending& pending : batch) {
                  pending.done(pending.error);
              }
              return made;
          },
          kGather, kMostABatch) {}

void NewAccounts::Run(std::string deviceHash, Make make, Done done) {
    batches_.Add(
        {.deviceHash = std::move(deviceHash), .make = std::move(make), .done = std::move(done)});
}

bool NewAccounts::Write(Store& store, std::vector<Pending>& batch) {
    bool made = false;
    if (batch.size() > 1) {
        try {
            std::vector<std::string> hashes;
            hashes.reserve(batch.size());
            for (const Pending& pending : batch) {
                hashes.push_back(pending.deviceHash);
            }
            store.Transact([&](Transaction& transaction) {
                const auto known = Known(transaction, hashes);
                Inserts inserts;
                for (const Pending& pending : batch) {
                    const auto found = known.find(pending.deviceHash);
                    pending.make(transaction, found == known.end() ? nullptr : &found->second,
                                 inserts);
                }
                inserts.WriteTo(transaction);
                made = !inserts.empty();
            });
            return made;
        } catch (...) {  // NOLINT(bugprone-empty-catch): each is tried alone below
        }
    }
    // A make alone that breaks a key lost to a make of the same device on another process, or to
    // its link to an account, which committed after the look: run again, it finds that account.
    // A second loss is a name that is taken.
    constexpr int kTriesAlone = 2;
    for (Pending& pending : batch) {
        for (int tries = 1; tries <= kTriesAlone; ++tries) {
            try {
                store.Transact([&](Transaction& transaction) {
                    const auto known = Known(transaction, {pending.deviceHash});
                    Inserts inserts;
                    pending.make(transaction, known.empty() ? nullptr : &known.begin()->second,
                                 inserts);
                    inserts.WriteTo(transaction);
                    made = made || !inserts.empty();
                });
                pending.error = nullptr;
                break;
            } catch (const Conflict&) {
                pending.error = std::current_exception();
            } catch (...) {
                pending.error = std::current_exception();
                break;
            }
        }
    }
    return made;
}

}  // namespace zidu::server
