#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "server/store/pool.h"
#include "server/store/store.h"

namespace zidu::server {
namespace {

// How long a writer waits for another's transaction before the call fails.
constexpr int kBusyMs = 10'000;

struct Connection {
    explicit Connection(const std::string& file)
        : database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX) {
        database.setBusyTimeout(kBusyMs);
        database.exec("PRAGMA journal_mode=WAL");
        // Each commit syncs the log, so that a write that was answered survives a power cut.
        database.exec("PRAGMA synchronous=FULL");
        database.exec("PRAGMA foreign_keys=ON");
        // The checkpointer copies the log into the database, off the path of the calls.
        database.exec("PRAGMA wal_autocheckpoint=0");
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

    SQLite::Database database;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements;
};

[[noreturn]] void Rethrow(const SQLite::Exception& error) {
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

// Copies the log into the database now and then, on a thread and a connection of its own. A
// passive checkpoint waits for no reader or writer, and the log starts afresh once one has caught
// up.
class Checkpointer {
public:
    explicit Checkpointer(const std::string& file)
        : thread_([this, file](std::stop_token stop) { Run(file, stop); }) {}

private:
    static constexpr std::chrono::milliseconds kInterval{250};

    void Run(const std::string& file, std::stop_token stop) {
        std::optional<SQLite::Database> database;
        std::mutex mutex;
        std::condition_variable_any woken;
        while (!stop.stop_requested()) {
            try {
                if (!database) {
                    database.emplace(file, SQLite::OPEN_READWRITE);
                }
                sqlite3_wal_checkpoint_v2(database->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                          nullptr, nullptr);
            } catch (const SQLite::Exception&) {
                database.reset();  // tried again at the next interval
            }
            std::unique_lock lock(mutex);
            woken.wait_for(lock, stop, kInterval, [] { return false; });
        }
    }

    std::jthread thread_;
};

class SqliteStore final : public Store {
public:
    SqliteStore(const std::string& file, int connections)
        : pool_([file] { return std::make_unique<Connection>(file); }, connections),
          checkpointer_(file) {}

    Engine engine() const override { return Engine::kSqlite; }

    // Transactions that wait for one another's turn commit together: each runs inside one
    // SQLite transaction under a savepoint of its own, which its failure rolls back alone, and
    // their callers return once the one commit, and its one sync of the log, is done. Nobody
    // hears of a success that a later failure of the whole could undo.
    void Transact(const std::function<void(Transaction&)>& work) override {
        Waiting mine{&work};
        std::unique_lock lock(mutex_);
        waiting_.push_back(&mine);
        while (!mine.done) {
            if (committing_) {
                committed_.wait(lock);
                continue;
            }
            committing_ = true;
            const size_t taken = std::min(waiting_.size(), kMaxTogether);
            std::vector<Waiting*> together(waiting_.begin(), waiting_.begin() + taken);
            waiting_.erase(waiting_.begin(), waiting_.begin() + taken);
            lock.unlock();
            CommitTogether(together);
            lock.lock();
            for (Waiting* waiting : together) {
                waiting->done = true;
            }
            committing_ = false;
            committed_.notify_all();
        }
        if (mine.error) {
            std::rethrow_exception(mine.error);
        }
    }

    bool Answers() override try {
        pool_.With([](Connection& connection) { connection.database.exec("SELECT 1"); });
        return true;
    } catch (const std::exception&) {
        return false;
    }

private:
    struct Waiting {
        const std::function<void(Transaction&)>* work;
        std::exception_ptr error;
        bool done = false;
    };
    struct AlreadyEnded {};
    // Enough to share a sync among all the workers; few enough that none waits long.
    static constexpr size_t kMaxTogether = 32;

    static std::exception_ptr Translated(const SQLite::Exception& error) {
        try {
            Rethrow(error);
        } catch (...) {
            return std::current_exception();
        }
    }

    static void FailAll(const std::vector<Waiting*>& together, const std::exception_ptr& error) {
        for (Waiting* waiting : together) {
            waiting->error = error;
        }
    }

    // Each under a savepoint of its own. Throws `AlreadyEnded` when a failure made SQLite end the
    // whole transaction, with everything that ran before.
    static void RunEach(Connection& connection, const std::vector<Waiting*>& together) {
        for (Waiting* waiting : together) {
            connection.database.exec("SAVEPOINT work");
            try {
                SqliteTransaction transaction(connection);
                (*waiting->work)(transaction);
                connection.database.exec("RELEASE work");
                continue;
            } catch (const SQLite::Exception& error) {
                waiting->error = Translated(error);
            } catch (...) {
                waiting->error = std::current_exception();
            }
            if (sqlite3_get_autocommit(connection.database.getHandle())) {
                FailAll(together, waiting->error);
                throw AlreadyEnded{};
            }
            connection.database.exec("ROLLBACK TO work");
            connection.database.exec("RELEASE work");
        }
    }

    void CommitTogether(const std::vector<Waiting*>& together) {
        try {
            pool_.With([&](Connection& connection) {
                // Taking the write lock at the start spares a deadlock between two readers that
                // both go on to write.
                connection.database.exec("BEGIN IMMEDIATE");
                try {
                    RunEach(connection, together);
                    connection.database.exec("COMMIT");
                } catch (...) {
                    RollBack(connection);
                    throw;
                }
            });
        } catch (const AlreadyEnded&) {
            // Each has its error already.
        } catch (const SQLite::Exception& error) {
            FailAll(together, Translated(error));
        } catch (...) {
            FailAll(together, std::current_exception());
        }
    }

    std::mutex mutex_;  // of the three below
    std::vector<Waiting*> waiting_;
    bool committing_ = false;
    std::condition_variable committed_;
    Pool<Connection> pool_;
    Checkpointer checkpointer_;
};

}  // namespace

std::unique_ptr<Store> OpenSqlite(const std::string& file, int connections) try {
    return std::make_unique<SqliteStore>(file, connections);
} catch (const SQLite::Exception& error) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", file, error.what()));
}

}  // namespace zidu::server
