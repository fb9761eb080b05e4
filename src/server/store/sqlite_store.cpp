#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "server/store/pool.h"
#include "server/store/sqlite_log_writes.h"
#include "server/store/store.h"

namespace zidu::server {
namespace {

// How long a writer waits for another's transaction before the call fails.
constexpr int kBusyMs = 10'000;

// The most calls' work that one commit carries: a longer batch would delay the first of them more
// than one sync of the log costs.
constexpr size_t kMostWorksACommit = 64;

struct Connection {
    enum class Use { kWrite, kRead };

    Connection(const std::string& file, Use use)
        : database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX,
                   /*aBusyTimeoutMs=*/0, use == Use::kWrite ? LogWritesGathered() : "") {
        database.setBusyTimeout(kBusyMs);
        database.exec("PRAGMA journal_mode=WAL");
        // Each commit syncs the log, so that a write that was answered survives a power cut.
        database.exec("PRAGMA synchronous=FULL");
        database.exec("PRAGMA foreign_keys=ON");
        // The checkpointer copies the log into the database, off the path of the calls.
        database.exec("PRAGMA wal_autocheckpoint=0");
        if (use == Use::kRead) {
            // A reader takes no part in the writers' queue, so a write through it would race them.
            database.exec("PRAGMA query_only=ON");
        }
    }

    SQLite::Statement& Prepare(std::string_view sql) {
        auto found = statements.find(sql);
        if (found == statements.end()) {
            found = statements
                        .emplace(std::string(sql),
                                 std::make_unique<SQLite::Statement>(database, std::string(sql)))
                        .first;
        }
        SQLite::Statement& statement = *found->second;
        // A statement whose last step failed gives that error again on reset.
        statement.tryReset();
        statement.clearBindings();
        return statement;
    }

    // A statement without parameters or rows, such as BEGIN, which a prepared one spares parsing
    // at each call.
    void Run(std::string_view sql) { Prepare(sql).exec(); }

    SQLite::Database database;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements;
};

[[noreturn]] void Rethrow(const SQLite::Exception& error) {
    if (error.getExtendedErrorCode() == SQLITE_CONSTRAINT_FOREIGNKEY) {
        throw Gone(error.what());
    }
    const int code = error.getErrorCode() & 0xff;  // the primary code of an extended one
    if (code == SQLITE_CONSTRAINT) {
        throw Conflict(error.what());
    }
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_IOERR ||
        code == SQLITE_FULL) {
        throw Unavailable(error.what());
    }
    throw std::runtime_error(error.what());
}

class SqliteTransaction final : public Transaction {
public:
    explicit SqliteTransaction(Connection& connection) : connection_(connection) {}

    Rows Query(std::string_view sql, const std::vector<Value>& parameters) override {
        SQLite::Statement& statement = Bound(sql, parameters);
        Rows rows;
        while (statement.executeStep()) {
            std::vector<Value> values;
            values.reserve(statement.getColumnCount());
            for (int column = 0; column < statement.getColumnCount(); ++column) {
                const SQLite::Column field = statement.getColumn(column);
                if (field.isNull()) {
                    values.emplace_back(nullptr);
                } else if (field.isInteger()) {
                    values.emplace_back(field.getInt64());
                } else {
                    values.emplace_back(field.getString());
                }
            }
            rows.emplace_back(std::move(values));
        }
        return rows;
    }

    std::int64_t Execute(std::string_view sql, const std::vector<Value>& parameters) override {
        return Bound(sql, parameters).exec();
    }

    void Script(std::string_view sql) override { connection_.database.exec(std::string(sql)); }

private:
    SQLite::Statement& Bound(std::string_view sql, const std::vector<Value>& parameters) {
        SQLite::Statement& statement = connection_.Prepare(sql);
        for (size_t index = 0; index < parameters.size(); ++index) {
            const int position = static_cast<int>(index) + 1;
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::nullptr_t>) {
                        statement.bind(position);
                    } else if constexpr (std::is_same_v<T, std::int64_t>) {
                        statement.bind(position, value);
                    } else {
                        statement.bindNoCopy(position, value);
                    }
                },
                parameters[index]);
        }
        return statement;
    }

    Connection& connection_;
};

void RollBack(Connection& connection) {
    if (!connection.database.getHandle() ||
        sqlite3_get_autocommit(connection.database.getHandle())) {
        return;
    }
    try {
        connection.database.exec("ROLLBACK");
    } catch (const SQLite::Exception&) {
        // The connection is closed with the transaction still open, which rolls it back.
    }
}

// Runs `work` between `begin` and COMMIT. Whatever it throws, or a false from it, rolls the
// transaction back; a BEGIN that fails leaves none to roll back.
template <class Work>
void InTransaction(Connection& connection, std::string_view begin, const Work& work) {
    try {
        connection.Run(begin);
    } catch (const SQLite::Exception& error) {
        Rethrow(error);
    }
    try {
        if (!work()) {
            RollBack(connection);
            return;
        }
        connection.Run("COMMIT");
    } catch (const SQLite::Exception& error) {
        RollBack(connection);
        Rethrow(error);
    } catch (...) {
        RollBack(connection);
        throw;
    }
}

// Copies the log into the database now and then, on a thread and a connection of its own. A
// passive checkpoint waits for no reader or writer, and the log starts afresh at the next write
// once one has caught up with it. Under steady writes it never does: each pass ends behind the
// frames written meanwhile, the log only grows, and each sync of it also syncs its new size. So a
// log that has grown long is caught up once more with the writers held, when only the frames
// written since the first pass are left to copy.
class Checkpointer {
public:
    // Runs its work, which throws nothing, while no transaction writes.
    using Hold = std::function<void(const std::function<void()>&)>;

    Checkpointer(const std::string& file, Hold withoutWriters)
        : withoutWriters_(std::move(withoutWriters)),
          thread_([this, file](std::stop_token stop) { Run(file, stop); }) {}

private:
    static constexpr std::chrono::milliseconds kInterval{250};
    // Frames of a page each: about 4 MB of log.
    static constexpr int kLongLog = 1000;

    void Run(const std::string& file, std::stop_token stop) {
        std::optional<SQLite::Database> database;
        std::mutex mutex;
        std::condition_variable_any woken;
        while (!stop.stop_requested()) {
            try {
                if (!database) {
                    database.emplace(file, SQLite::OPEN_READWRITE);
                    // A connection finds the log at its first read: a checkpoint before that
                    // would do nothing.
                    database->exec("PRAGMA schema_version");
                }
                int frames = 0;
                sqlite3_wal_checkpoint_v2(database->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                          &frames, nullptr);
                if (frames < 0) {
                    // Opened before the database was in WAL mode, this connection never finds
                    // the log: the next interval opens another.
                    database.reset();
                } else if (frames >= kLongLog) {
                    withoutWriters_([&] {
                        sqlite3_wal_checkpoint_v2(database->getHandle(), nullptr,
                                                  SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                    });
                }
            } catch (const SQLite::Exception&) {
                database.reset();  // tried again at the next interval
            }
            std::unique_lock lock(mutex);
            woken.wait_for(lock, stop, kInterval, [] { return false; });
        }
    }

    const Hold withoutWriters_;
    std::jthread thread_;
};

class SqliteStore final : public Store {
public:
    SqliteStore(const std::string& file, int connections)
        : writer_([file] { return std::make_unique<Connection>(file, Connection::Use::kWrite); },
                  1),
          readers_([file] { return std::make_unique<Connection>(file, Connection::Use::kRead); },
                   connections),
          checkpointer_(file, [this](const std::function<void()>& work) { WithoutWrites(work); }) {}

    Engine engine() const override { return Engine::kSqlite; }

    // Group commit: a caller queues its work, and whoever finds no batch under way runs the queue
    // in one transaction, a savepoint each, and syncs the log once for all of them. Each caller
    // is woken only after that commit, or with the error that ended its own work or the batch.
    void Transact(const std::function<void(Transaction&)>& work) override {
        Queued mine{&work};
        std::unique_lock lock(queueMutex_);
        queue_.push_back(&mine);
        while (!mine.done) {
            if (committing_) {
                committed_.wait(lock);
                continue;
            }
            committing_ = true;
            const size_t count = std::min(queue_.size(), kMostWorksACommit);
            std::vector<Queued*> batch(queue_.begin(), queue_.begin() + count);
            queue_.erase(queue_.begin(), queue_.begin() + count);
            lock.unlock();
            Commit(batch);
            lock.lock();
            for (Queued* queued : batch) {
                queued->done = true;
            }
            committing_ = false;
            committed_.notify_all();
        }
        if (mine.error) {
            std::rethrow_exception(mine.error);
        }
    }

    void Read(const std::function<void(Transaction&)>& work) override {
        readers_.With([&](Connection& connection) {
            // A deferred transaction reads from the snapshot of its first statement.
            InTransaction(connection, "BEGIN", [&] {
                SqliteTransaction transaction(connection);
                work(transaction);
                return true;
            });
        });
    }

    // A statement stepped to its end, as Query steps it, ends its implicit transaction there; one
    // left part way is reset, or the connection's next statements would read its snapshot.
    Rows Select(std::string_view sql, const std::vector<Value>& parameters) override {
        Rows rows;
        readers_.With([&](Connection& connection) {
            try {
                rows = SqliteTransaction(connection).Query(sql, parameters);
            } catch (...) {
                connection.Prepare(sql);
                try {
                    throw;
                } catch (const SQLite::Exception& error) {
                    Rethrow(error);
                }
            }
        });
        return rows;
    }

    // Each reader reads the schema at its first statement, which in a burst of calls after a start
    // would fall on the first calls.
    void Warm() override {
        readers_.OpenAll([](Connection& connection) {
            connection.database.exec("SELECT count(*) FROM sqlite_schema");
        });
    }

    bool Answers() override try {
        readers_.With([](Connection& connection) { connection.database.exec("SELECT 1"); });
        return true;
    } catch (const std::exception&) {
        return false;
    }

private:
    // Takes the turn of a batch, so that a batch under way ends first and those queued meanwhile
    // wait for `work`, which throws nothing.
    void WithoutWrites(const std::function<void()>& work) {
        std::unique_lock lock(queueMutex_);
        committed_.wait(lock, [&] { return !committing_; });
        committing_ = true;
        lock.unlock();
        work();
        lock.lock();
        committing_ = false;
        committed_.notify_all();
    }

    struct Queued {
        const std::function<void(Transaction&)>* work;
        std::exception_ptr error;
        bool done = false;
    };

    // Runs on one caller's thread for all of the batch.
    void Commit(const std::vector<Queued*>& batch) {
        try {
            writer_.With([&](Connection& connection) { CommitOn(connection, batch); });
        } catch (...) {
            // The batch as a whole failed: none of it was committed.
            for (Queued* queued : batch) {
                if (!queued->error) {
                    queued->error = std::current_exception();
                }
            }
        }
    }

    static void CommitOn(Connection& connection, const std::vector<Queued*>& batch) {
        // Taking the write lock at the start spares a deadlock with another process's reader that
        // goes on to write.
        InTransaction(connection, "BEGIN IMMEDIATE", [&] {
            SqliteTransaction transaction(connection);
            for (Queued* queued : batch) {
                // No savepoint for a batch of one: its rollback is the transaction's.
                const bool alone = batch.size() == 1;
                if (!alone) {
                    connection.Run("SAVEPOINT work");
                }
                try {
                    try {
                        (*queued->work)(transaction);
                    } catch (const SQLite::Exception& error) {
                        Rethrow(error);
                    }
                } catch (...) {
                    queued->error = std::current_exception();
                }
                if (alone) {
                    break;
                }
                if (queued->error) {
                    // Some errors (a full disk, a lost lock) roll back the whole transaction,
                    // and the others' work with it.
                    if (sqlite3_get_autocommit(connection.database.getHandle())) {
                        throw Unavailable("The transaction was rolled back by the database");
                    }
                    connection.Run("ROLLBACK TO work");
                }
                connection.Run("RELEASE work");
            }
            return !(batch.size() == 1 && batch.front()->error);
        });
    }

    Pool<Connection> writer_;
    Pool<Connection> readers_;
    std::mutex queueMutex_;
    std::condition_variable committed_;
    std::vector<Queued*> queue_;
    bool committing_ = false;  // a batch is under way
    Checkpointer checkpointer_;
};

// Settings of the library for the whole process, made before SQLite is first used.
void ConfigureSqlite() {
    [[maybe_unused]] static const bool configured = [] {
        // A statement's journal and a savepoint's spill past 64 KiB into a file of their own,
        // made and deleted at each spill, and a batch of writes, whose every savepoint journals
        // the pages it changes, passes that: kept in memory, they cost no system calls, and hold
        // at most the pages of one transaction. Not a size to spill past: the journal is then held
        // in blocks of that size, copied into the file at the spill one write a block, and a write
        // of 128 KiB or more is one that the library's file cannot make.
        sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1);
        // Nothing reads the library's count of its memory, which takes a lock shared by every
        // connection at each allocation.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // The writer's, which syncs at every commit; the registration ends the settings.
        LogWritesGathered();
        return true;
    }();
}

}  // namespace

std::unique_ptr<Store> OpenSqlite(const std::string& file, int connections) try {
    ConfigureSqlite();
    return std::make_unique<SqliteStore>(file, connections);
} catch (const SQLite::Exception& error) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", file, error.what()));
}

}  // namespace zidu::server
