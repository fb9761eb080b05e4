#include <fmt/core.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <pqxx/pqxx>
#include <thread>
#include <utility>

#include "server/store/pool.h"
#include "server/store/postgres_sql.h"
#include "server/store/store.h"

namespace zidu::server {
namespace {

// The statements are written with `?`; PostgreSQL numbers its parameters. No statement of ours
// holds a `?` inside a literal.
std::string Numbered(std::string_view sql) {
    std::string numbered;
    numbered.reserve(sql.size() + 16);
    int next = 0;
    for (const char c : sql) {
        if (c == '?') {
            numbered += fmt::format("${}", ++next);
        } else {
            numbered += c;
        }
    }
    return numbered;
}

// The database rolled the transaction back for another's sake, in a deadlock or a serialization
// failure (SQLSTATE 40P01, 40001). Nothing of it was committed, and the same work is likely to
// pass when it runs again.
struct RolledBack : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How many times in all a transaction that was rolled back for another's sake runs, and how long
// the first pause between two tries is; each pause is twice the last. A deadlock rolls back one
// side only, and its next try waits for the other's commit on the locks, so the pause only keeps
// two that fail together from meeting again at once.
constexpr int kTries = 5;
constexpr std::chrono::milliseconds kFirstPause{2};

template <class Work>
auto Translated(Work&& work) {
    try {
        return work();
    } catch (const pqxx::deadlock_detected& error) {
        throw RolledBack(error.what());
    } catch (const pqxx::serialization_failure& error) {
        throw RolledBack(error.what());
    } catch (const pqxx::unique_violation& error) {
        throw Conflict(error.what());
    } catch (const pqxx::foreign_key_violation& error) {
        throw Gone(error.what());
    } catch (const pqxx::broken_connection& error) {
        throw Unavailable(error.what());
    } catch (const pqxx::in_doubt_error& error) {
        throw Unavailable(error.what());
    } catch (const pqxx::sql_error& error) {
        // Also a database that is shutting down, or a connection that it ended.
        if (error.sqlstate().starts_with("57") || error.sqlstate().starts_with("08")) {
            throw Unavailable(error.what());
        }
        throw std::runtime_error(error.what());
    }
}

// Runs `work` again from the start while the database rolls it back for another's sake, up to
// kTries times, and answers as its last try did. One rolled back every time is a database too
// busy for now.
template <class Work>
void Retried(const Work& work) {
    auto pause = kFirstPause;
    for (int tries = 1;; ++tries) {
        try {
            work();
            return;
        } catch (const RolledBack& error) {
            if (tries == kTries) {
                throw Unavailable(error.what());
            }
        }
        std::this_thread::sleep_for(pause);
        pause *= 2;
    }
}

// A connection that prepares each statement at its first use and runs it by name after that,
// sparing the database its parsing and planning. Statements written on the fly, such as those with
// a list of parameters of varying length, past the first few hundred run as they come.
class Connection final : public pqxx::connection {
public:
    using pqxx::connection::connection;

    // The name of the prepared statement, or none.
    const std::string* Prepared(std::string_view sql) {
        auto found = names_.find(sql);
        if (found == names_.end()) {
            if (names_.size() >= kMostPrepared) {
                return nullptr;
            }
            std::string name = fmt::format("zidu_{}", names_.size());
            prepare(name, Numbered(sql));
            found = names_.emplace(std::string(sql), std::move(name)).first;
        }
        return &found->second;
    }

private:
    static constexpr size_t kMostPrepared = 256;

    std::map<std::string, std::string, std::less<>> names_;
};

class PostgresTransaction final : public Transaction {
public:
    PostgresTransaction(pqxx::transaction_base& work, Connection& connection)
        : work_(work), connection_(connection) {}

    Rows Query(std::string_view sql, const std::vector<Value>& parameters) override {
        const pqxx::result result = Run(sql, parameters);
        Rows rows;
        rows.reserve(result.size());
        for (const pqxx::row& row : result) {
            std::vector<Value> values;
            values.reserve(row.size());
            for (const pqxx::field& field : row) {
                if (field.is_null()) {
                    values.emplace_back(nullptr);
                } else {
                    values.emplace_back(std::string(field.c_str(), field.size()));
                }
            }
            rows.emplace_back(std::move(values));
        }
        return rows;
    }

    std::int64_t Execute(std::string_view sql, const std::vector<Value>& parameters) override {
        return static_cast<std::int64_t>(Run(sql, parameters).affected_rows());
    }

    void Script(std::string_view sql) override {
        Translated([&] { return work_.exec(std::string(sql)); });
    }

    Rows QueryLocked(std::string_view sql, const std::vector<Value>& parameters) override {
        return Query(std::string(sql) + " FOR NO KEY UPDATE", parameters);
    }

private:
    pqxx::result Run(std::string_view sql, const std::vector<Value>& parameters) {
        std::vector<std::string> texts(parameters.size());
        std::vector<const char*> pointers(parameters.size());
        for (size_t index = 0; index < parameters.size(); ++index) {
            if (const auto* number = std::get_if<std::int64_t>(&parameters[index])) {
                texts[index] = std::to_string(*number);
                pointers[index] = texts[index].c_str();
            } else if (const auto* text = std::get_if<std::string>(&parameters[index])) {
                pointers[index] = text->c_str();
            }
        }
        return Translated([&] {
            const auto parameters = pqxx::prepare::make_dynamic_params(pointers);
            if (const std::string* name = connection_.Prepared(sql)) {
                return work_.exec_prepared(*name, parameters);
            }
            return work_.exec_params(Numbered(sql), parameters);
        });
    }

    pqxx::transaction_base& work_;
    Connection& connection_;
};

class PostgresStore final : public Store {
public:
    // Half of the connections only read, and the other half write.
    PostgresStore(const std::string& address, int connections)
        : pool_(
              [address] {
                  return Translated([&] { return std::make_unique<Connection>(address); });
              },
              std::max(1, connections - connections / 2)),
          readers_(
              [address] {
                  return Translated([&] {
                      auto connection = std::make_unique<Connection>(address);
                      // Kept across the library's reconnections, as a session's setting.
                      connection->set_variable("default_transaction_read_only", "on");
                      return connection;
                  });
              },
              std::max(1, connections / 2)) {}

    Engine engine() const override { return Engine::kPostgres; }

    void Transact(const std::function<void(Transaction&)>& work) override {
        Retried([&] {
            pool_.With([&](Connection& connection) {
                Translated([&] {
                    pqxx::work transaction(connection);
                    PostgresTransaction wrapped(transaction, connection);
                    work(wrapped);
                    transaction.commit();
                });
            });
        });
    }

    // Each statement on a connection that only reads, in a transaction of its own: one exchange
    // with the database for each, where BEGIN and COMMIT would add two. Reading committed data,
    // each statement saw a snapshot of its own inside a transaction too. Reads take no locks that
    // a deadlock could be made of, so `work` runs once, and may add to what it gives.
    void Read(const std::function<void(Transaction&)>& work) override {
        readers_.With([&](Connection& connection) {
            Translated([&] {
                pqxx::nontransaction transaction(connection);
                PostgresTransaction wrapped(transaction, connection);
                work(wrapped);
            });
        });
    }
    Rows Run(std::string_view sql, const std::vector<Value>& parameters) override {
        Rows rows;
        Retried([&] {
            pool_.With([&](Connection& connection) {
                Translated([&] {
                    // Without BEGIN and COMMIT: the statement is a transaction of its own.
                    pqxx::nontransaction statement(connection);
                    rows = PostgresTransaction(statement, connection).Query(sql, parameters);
                });
            });
        });
        return rows;
    }

    void WriteTogether(const std::vector<Write>& writes) override {
        std::vector<std::string> statements;
        std::vector<Value> parameters;
        for (const Write& write : writes) {
            statements.push_back(write.sql);
            parameters.insert(parameters.end(), write.parameters.begin(), write.parameters.end());
        }
        Run(postgres::AsOneStatement(statements), parameters);
    }

    bool Answers() override try {
        Read([](Transaction& transaction) { transaction.Query("SELECT 1"); });
        return true;
    } catch (const std::exception&) {
        return false;
    }

private:
    Pool<Connection> pool_;
    Pool<Connection> readers_;
};

class Receiver final : public pqxx::notification_receiver {
public:
    Receiver(pqxx::connection& connection, const std::string& channel)
        : pqxx::notification_receiver(connection, channel) {}
    void operator()(const std::string& payload, int /*backend*/) override {
        heard.push_back(payload);
    }
    std::vector<std::string> heard;
};

class PostgresNotifications final : public Notifications {
public:
    PostgresNotifications(std::string address, std::string channel)
        : address_(std::move(address)), channel_(std::move(channel)) {}

    std::vector<std::string> Wait(std::chrono::milliseconds timeout) override {
        // The caller has taken in what the last call gave.
        given_ = false;
        try {
            return Translated([&] {
                if (!connection_) {
                    connection_ = std::make_unique<pqxx::connection>(address_);
                    receiver_ = std::make_unique<Receiver>(*connection_, channel_);
                    socket_ = connection_->sock();
                    // What came with the answer to LISTEN was read off the socket already.
                    given_ = true;
                    connection_->await_notification(0, 0);
                    return std::exchange(receiver_->heard, {});
                }
                // Polled here rather than by the connection, so that what has come is told as
                // unheard before it leaves the socket.
                pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
                if (poll(&ready, 1, static_cast<int>(timeout.count())) == 0) {
                    return std::vector<std::string>{};
                }
                given_ = true;
                connection_->await_notification(0, 0);
                return std::exchange(receiver_->heard, {});
            });
        } catch (...) {
            // The next call connects afresh, whatever state this connection was left in.
            Drop();
            throw;
        }
    }

    bool Unheard() const override {
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        return ready.fd < 0 || given_ || poll(&ready, 1, 0) != 0;
    }

private:
    void Drop() noexcept {
        given_ = true;
        socket_ = -1;
        try {
            receiver_.reset();
        } catch (...) {
            // Forgetting a receiver of a broken connection may fail to tell the server.
        }
        connection_.reset();
    }

    const std::string address_;
    const std::string channel_;
    std::unique_ptr<pqxx::connection> connection_;
    std::unique_ptr<Receiver> receiver_;
    std::atomic<int> socket_ = -1;     // of `connection_`, or -1
    std::atomic<bool> given_ = false;  // the last call gave what came
};

}  // namespace

std::unique_ptr<Notifications> ListenPostgres(const std::string& address, std::string channel) {
    return std::make_unique<PostgresNotifications>(address, std::move(channel));
}

std::unique_ptr<Store> OpenPostgres(const std::string& address, int connections) {
    return std::make_unique<PostgresStore>(address, connections);
}

}  // namespace zidu::server
