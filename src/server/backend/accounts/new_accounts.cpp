#include "server/backend/accounts/new_accounts.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "server/backend/rows_by_key.h"

namespace zidu::server {
namespace {

// How long a batch in a burst gathers: a few sign-ins' worth at thousands a second, and little
// beside the rest of a sign-in. Every new player waits for it and for the write after it, so on
// PostgreSQL, whose write and sync take longer, 2 ms put a sign-in's slowest hundredth near 10 ms,
// where 1.5 ms cost the server a few microseconds a player more. SQLite's write and sync take
// less: there 2.5 ms spare the server about 30 µs a player in a burst of 2,000 a second, for a
// slowest hundredth about 1 ms later, near 5 ms.
constexpr std::chrono::microseconds kGather{1'500};
constexpr std::chrono::microseconds kGatherOnSqlite{2'500};
// The most accounts that a batch writes, whose failure writes each of them again alone.
constexpr size_t kMostABatch = 64;

// The statement that finds the users of the devices whose hashes `values` holds, and its values.
std::string LookFor(Store::Engine engine, std::vector<Value>& values) {
    return RowsByKey(engine, "devices.id_hash, devices.user_id", "devices", "id_hash", values);
}

// The hashes of the devices of `batch`, for the look.
template <class Batch>
std::vector<Value> Hashes(const Batch& batch) {
    std::vector<Value> hashes;
    hashes.reserve(batch.size());
    for (const auto& pending : batch) {
        hashes.emplace_back(pending.deviceHash);
    }
    return hashes;
}

// The user of each device found, by the device's hash.
using KnownUsers = std::unordered_map<std::string, std::string>;

KnownUsers Known(const Rows& rows) {
    KnownUsers known;
    for (const Row& row : rows) {
        known.emplace(row.Text(0), row.Text(1));
    }
    return known;
}

// What the makes of `batch` add, each given the user of its device when the look found one.
template <class Batch>
Inserts MakeAll(Batch& batch, const KnownUsers& known) {
    Inserts inserts;
    for (auto& pending : batch) {
        const auto found = known.find(pending.deviceHash);
        pending.make(found == known.end() ? nullptr : &found->second, inserts);
    }
    return inserts;
}

}  // namespace

void Inserts::Add(std::string_view into, std::vector<Value> row) {
    auto table = std::ranges::find(tables_, into, &Table::into);
    if (table == tables_.end()) {
        table = tables_.insert(table, {.into = into});
    }
    table->rows.push_back(std::move(row));
}

// On SQLite, a statement of many rows that may break a rule journals each page that it changes, so
// as to undo itself alone, where the work that it fails in is rolled back whole anyway: OR FAIL
// spares the journal for a rule of uniqueness, in the first table's statements. A reference to a
// row is checked at the end of such a statement, and journals all the same, but a statement of one
// row checks it before it writes: the later tables, whose rows may refer to an earlier one's, go a
// row a statement, which costs less than the journal of their pages.
std::vector<Store::Write> Inserts::Statements(Store::Engine engine) && {
    const bool sqlite = engine == Store::Engine::kSqlite;
    std::vector<Store::Write> statements;
    for (Table& table : tables_) {
        const bool first = &table == &tables_.front();
        const std::string_view insert = sqlite && first ? "INSERT OR FAIL INTO " : "INSERT INTO ";
        const size_t columns = table.rows.front().size();
        const std::string tuple = Placeholders(columns);
        InChunks(
            table.rows.size(), sqlite && !first ? 1 : kMostABatch, [&](size_t from, size_t count) {
                Store::Write& statement = statements.emplace_back();
                statement.sql.reserve(insert.size() + table.into.size() + 8 +
                                      count * (tuple.size() + 2));
                statement.sql.append(insert).append(table.into).append(" VALUES ").append(tuple);
                for (size_t more = 1; more < count; ++more) {
                    statement.sql.append(", ").append(tuple);
                }
                statement.parameters.reserve(count * columns);
                for (size_t row = from; row < from + count; ++row) {
                    std::ranges::move(table.rows[row], std::back_inserter(statement.parameters));
                }
            });
    }
    return statements;
}

void Inserts::WriteTo(Transaction& transaction, Store::Engine engine) && {
    for (const Store::Write& statement : std::move(*this).Statements(engine)) {
        transaction.Execute(statement.sql, statement.parameters);
    }
}

void Inserts::Commit(Store& store) const {
    store.WriteTogether(Inserts(*this).Statements(store.engine()));
}

bool Inserts::empty() const { return tables_.empty(); }

NewAccounts::NewAccounts(Store& store, Runner toWorkers)
    : batches_(
          std::move(toWorkers),
          [&store](std::vector<Pending>& batch) {
              const bool made = Write(store, batch);
              for (Pending& pending : batch) {
                  if (pending.done) {
                      pending.done(pending.error);
                  }
              }
              return made;
          },
          store.engine() == Store::Engine::kSqlite ? kGatherOnSqlite : kGather, kMostABatch) {}

void NewAccounts::Run(std::string deviceHash, Make make, Done done) {
    batches_.Add(
        {.deviceHash = std::move(deviceHash), .make = std::move(make), .done = std::move(done)});
}

bool NewAccounts::LookAndWrite(Store& store, std::span<Pending> batch) {
    bool made = false;
    store.Transact([&](Transaction& transaction) {
        std::vector<Value> hashes = Hashes(batch);
        const std::string look = LookFor(store.engine(), hashes);
        const auto known = Known(transaction.Query(look, hashes));
        Inserts inserts = MakeAll(batch, known);
        made = !inserts.empty();
        std::move(inserts).WriteTo(transaction, store.engine());
    });
    return made;
}

bool NewAccounts::Write(Store& store, std::vector<Pending>& batch) {
    // On PostgreSQL a sign-in alone is written as a batch too, in two exchanges rather than the
    // BEGIN, look, inserts and COMMIT of a transaction of its own.
    if (batch.size() > 1 || store.engine() == Store::Engine::kPostgres) {
        try {
            if (store.engine() == Store::Engine::kSqlite) {
                // SQLite's writer holds the index's pages from its last write, where a reader
                // reads them again after every commit; a device that has an account is then
                // answered with the others, once their write is durable.
                return LookAndWrite(store, batch);
            }
            // The look is a statement of its own, so that a device that has an account is
            // answered before the others' write, and the write holds only the inserts: on
            // PostgreSQL two exchanges with the database, where a transaction takes four.
            std::vector<Value> hashes = Hashes(batch);
            const std::string look = LookFor(store.engine(), hashes);
            const auto known = Known(store.Select(look, hashes));
            const Inserts inserts = MakeAll(batch, known);
            for (Pending& pending : batch) {
                if (known.contains(pending.deviceHash)) {
                    std::exchange(pending.done, nullptr)(nullptr);
                }
            }
            if (inserts.empty()) {
                return false;
            }
            inserts.Commit(store);
            return true;
        } catch (...) {  // NOLINT(bugprone-empty-catch): each is tried alone below
        }
    }
    // A make alone that breaks a key lost to a make of the same device on another process, or to
    // its link to an account, which committed after the look: run again, it finds that account.
    // A second loss is a name that is taken.
    constexpr int kTriesAlone = 2;
    bool made = false;
    for (Pending& pending : batch) {
        if (!pending.done) {
            continue;  // answered as found
        }
        for (int tries = 1; tries <= kTriesAlone; ++tries) {
            try {
                made = LookAndWrite(store, {&pending, 1}) || made;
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
