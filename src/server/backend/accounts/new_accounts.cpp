#include "server/backend/accounts/new_accounts.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "server/backend/rows_by_key.h"
#include "server/store/postgres_sql.h"

namespace zidu::server {
namespace {

// How long a batch in a burst gathers: a few sign-ins' worth at thousands a second, and little
// beside the rest of a sign-in. Every new player waits for it and for the write after it. On
// PostgreSQL a batch is written while the next gathers (see kWritingAtOnce), so a new player waits
// about half a gathering and one durable commit. In a burst of 2,000 a second, 3 ms cost the
// server what one batch at a time gathering 1.5 ms did, for a slowest hundredth near 5 ms where
// that gave 7 to 10; 1.5 ms cost about 30 µs a player more, for 3.5 ms. SQLite's write and sync
// take less: there 2.5 ms spare the server about 30 µs a player over 1.5 ms, for a slowest
// hundredth about 1 ms later, near 5 ms.
constexpr std::chrono::microseconds kGather{3'000};
constexpr std::chrono::microseconds kGatherOnSqlite{2'500};
// On PostgreSQL, how many batches are handed to workers of their own at once: while one waits for
// its commit, the next gathers and is written beside it, so that a sign-in waits for its own
// batch's commit and not also for the end of the one before. A durable commit takes one to two
// milliseconds in a burst, less than a gathering, but one that is slow would otherwise hold up the
// batch after it. While as many are written, the worker that takes the batches writes the next.
constexpr int kWritingAtOnce = 2;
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

// A row of `rows` as a tuple of placeholders, each cast to the type of its column's values, and
// then one for its key: the rows of a VALUES list that an INSERT selects from take no type from
// the table's columns. A column of nulls alone is read as text, which suits only a text column.
std::string TypedTuple(const std::vector<std::vector<Value>>& rows) {
    std::string tuple = "(";
    for (size_t column = 0; column < rows.front().size(); ++column) {
        const auto typed = std::ranges::find_if(rows, [&](const std::vector<Value>& row) {
            return !std::holds_alternative<std::nullptr_t>(row[column]);
        });
        tuple += typed == rows.end()                                      ? "?, "
                 : std::holds_alternative<std::int64_t>((*typed)[column]) ? "?::bigint, "
                                                                          : "?::text, ";
    }
    return tuple + "?::text)";
}

}  // namespace

void Inserts::Add(std::string_view into, std::vector<Value> row) {
    auto table = std::ranges::find(tables_, into, &Table::into);
    if (table == tables_.end()) {
        table = tables_.insert(table, {.into = into});
    }
    table->rows.push_back(std::move(row));
    table->keys.push_back(key_);
}

void Inserts::Of(std::string key) {
    key_ = std::move(key);
    rowsAtOf_.clear();
    for (const Table& table : tables_) {
        rowsAtOf_.push_back(table.rows.size());
    }
}

void Inserts::ForgetSinceOf() {
    tables_.resize(rowsAtOf_.size());
    for (size_t table = 0; table < tables_.size(); ++table) {
        tables_[table].rows.resize(rowsAtOf_[table]);
        tables_[table].keys.resize(rowsAtOf_[table]);
    }
}

Rows Inserts::LookThenWrite(Store& store, std::string_view look, std::string_view key,
                            std::vector<Value> parameters) const {
    std::vector<postgres::RowsOfKeys> inserts;
    for (const Table& table : tables_) {
        const std::string tuple = TypedTuple(table.rows);
        InChunks(table.rows.size(), kMostABatch, [&](size_t first, size_t count) {
            postgres::RowsOfKeys& insert = inserts.emplace_back(postgres::RowsOfKeys{
                .into = table.into, .columns = table.rows.front().size(), .rows = "VALUES "});
            insert.rows.reserve(insert.rows.size() + count * (tuple.size() + 2));
            for (size_t row = first; row < first + count; ++row) {
                if (row > first) {
                    insert.rows += ", ";
                }
                insert.rows += tuple;
                parameters.insert(parameters.end(), table.rows[row].begin(), table.rows[row].end());
                parameters.emplace_back(table.keys[row]);
            }
        });
    }
    return store.Run(postgres::LookThenInsertUnlessFound(look, key, inserts), parameters);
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
    : store_(store),
      toWorkers_(toWorkers),
      batches_(
          std::move(toWorkers),
          [this](std::vector<Pending>& batch) {
              return store_.engine() == Store::Engine::kSqlite ? WriteAndTell(store_, batch)
                                                               : HandOver(batch);
          },
          store.engine() == Store::Engine::kSqlite ? kGatherOnSqlite : kGather, kMostABatch) {}

bool NewAccounts::WriteAndTell(Store& store, std::vector<Pending>& batch) {
    const bool made = Write(store, batch);
    for (Pending& pending : batch) {
        if (pending.done) {
            pending.done(pending.error);
        }
    }
    return made;
}

bool NewAccounts::HandOver(std::vector<Pending>& batch) {
    // One batch is taken at a time, so the count can only fall between this look and the add.
    if (writing_.load() >= kWritingAtOnce) {
        // Written here rather than after a wait for one of them, whose worker may be this thread.
        return WriteAndTell(store_, batch);
    }
    ++writing_;
    const auto write = [this, handed = std::make_shared<std::vector<Pending>>(std::move(batch))] {
        lastMade_ = WriteAndTell(store_, *handed);
        --writing_;
    };
    try {
        toWorkers_(write);
    } catch (...) {
        write();  // the workers refused it: written here, as SQLite's are
    }
    return lastMade_;
}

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

bool NewAccounts::LookThenWrite(Store& store, std::vector<Pending>& batch) {
    std::vector<Value> hashes = Hashes(batch);
    const std::string look = LookFor(store.engine(), hashes);
    // Each make runs first as though its device had no account, and its rows are written unless
    // the look finds the device; one that throws so is answered so unless it is found.
    Inserts inserts;
    std::vector<std::exception_ptr> refused(batch.size());
    for (size_t at = 0; at < batch.size(); ++at) {
        inserts.Of(batch[at].deviceHash);
        try {
            batch[at].make(nullptr, inserts);
        } catch (...) {
            refused[at] = std::current_exception();
            inserts.ForgetSinceOf();
        }
    }
    const KnownUsers known =
        Known(inserts.empty() ? store.Select(look, hashes)
                              : inserts.LookThenWrite(store, look, "id_hash", std::move(hashes)));
    for (size_t at = 0; at < batch.size(); ++at) {
        Pending& pending = batch[at];
        const auto found = known.find(pending.deviceHash);
        if (found == known.end()) {
            std::exchange(pending.done, nullptr)(refused[at]);
            continue;
        }
        // The make runs again, told of the account: one that then writes or throws goes alone.
        try {
            Inserts more;
            pending.make(&found->second, more);
            if (!more.empty()) {
                continue;
            }
        } catch (...) {
            continue;
        }
        std::exchange(pending.done, nullptr)(nullptr);
    }
    return !inserts.empty();
}

bool NewAccounts::Write(Store& store, std::vector<Pending>& batch) {
    bool made = false;
    try {
        if (store.engine() == Store::Engine::kPostgres) {
            // A sign-in alone is written as a batch too: one exchange with the database, where
            // the BEGIN, look, inserts and COMMIT of a transaction of its own take four.
            made = LookThenWrite(store, batch);
        } else if (batch.size() > 1) {
            // SQLite's writer holds the index's pages from its last write, where a reader reads
            // them again after every commit; a device that has an account is then answered with
            // the others, once their write is durable.
            return LookAndWrite(store, batch);
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): each is tried alone below
    }
    return WriteAlone(store, batch) || made;
}

bool NewAccounts::WriteAlone(Store& store, std::vector<Pending>& batch) {
    // A make alone that breaks a key lost to a make of the same device on another process, or to
    // its link to an account, which committed after the look: run again, it finds that account.
    // A second loss is a name that is taken.
    constexpr int kTriesAlone = 2;
    bool made = false;
    for (Pending& pending : batch) {
        if (!pending.done) {
            continue;  // answered already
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
