#include "server/backend/accounts/new_accounts.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zidu::server {
namespace {

// How long a batch in a burst gathers: a few sign-ins' worth at thousands a second, and little
// beside the rest of a sign-in.
constexpr std::chrono::microseconds kGather{2'000};
// The most accounts that a batch writes, whose failure writes each of them again alone.
constexpr size_t kMostABatch = 64;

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
        std::string tuple = "(?";
        for (size_t column = 1; column < columns; ++column) {
            tuple += ", ?";
        }
        tuple += ")";
        // Chunks of a power of two rows, so that a connection prepares a few statements of each
        // table rather than one for every size of batch.
        for (size_t first = 0; first < table.rows.size();) {
            const size_t count = std::bit_floor(std::min(table.rows.size() - first, kMostABatch));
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
            first += count;
        }
    }
}

void NewAccounts::Run(Store& store, Make make, Done done) {
    std::unique_lock lock(mutex_);
    waiting_.push_back({.make = std::move(make), .done = std::move(done)});
    if (writing_) {
        // In the writer's next batch.
        if (waiting_.size() == kMostABatch) {
            full_.notify_one();
        }
        return;
    }
    writing_ = true;
    for (bool following = false; !waiting_.empty(); following = true) {
        if (following) {
            full_.wait_for(lock, kGather, [&] { return waiting_.size() >= kMostABatch; });
        }
        std::vector<Pending> batch;
        if (waiting_.size() <= kMostABatch) {
            batch = std::exchange(waiting_, {});
        } else {
            batch.assign(std::make_move_iterator(waiting_.begin()),
                         std::make_move_iterator(waiting_.begin() + kMostABatch));
            waiting_.erase(waiting_.begin(), waiting_.begin() + kMostABatch);
        }
        lock.unlock();
        Write(store, batch);
        for (Pending& pending : batch) {
            pending.done(pending.error);
        }
        lock.lock();
    }
    writing_ = false;
}

void NewAccounts::Write(Store& store, std::vector<Pending>& batch) {
    if (batch.size() > 1) {
        try {
            store.Transact([&](Transaction& transaction) {
                Inserts inserts;
                for (const Pending& pending : batch) {
                    pending.make(transaction, /*shared=*/true, inserts);
                }
                inserts.WriteTo(transaction);
            });
            return;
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
                    Inserts inserts;
                    pending.make(transaction, /*shared=*/false, inserts);
                    inserts.WriteTo(transaction);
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
}

}  // namespace zidu::server
