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

    void Transact(const std::function<void(Transaction&)>& work) override {
        // One writer at a time in any case: waiting here is prompt, where SQLite's own busy wait
        // sleeps in steps of milliseconds. Other processes still meet its busy time-out.
        std::lock_guard writing(writer_);
        pool_.With([&](Connection& connection) {
            try {
                // Taking the write lock at the start spares a deadlock between two readers that
                // both go on to write.
                connection.database.exec("BEGIN IMMEDIATE");
            } catch (const SQLite::Exception& error) {
                Rethrow(error);
            }
            try {
                SqliteTransaction transaction(connection);
                work(transaction);
                connection.database.exec("COMMIT");
            } catch (const SQLite::Exception& error) {
                RollBack(connection);
                Rethrow(error);
            } catch (...) {
                RollBack(connection);
                throw;
            }
        });
    }

    bool Answers() override try {
        pool_.With([](Connection& connection) { connection.database.exec("SELECT 1"); });
        return true;
    } catch (const std::exception&) {
        return false;
    }

private:
    std::mutex writer_;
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
