#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zidu::server {

// A value that SQL takes or gives. Texts hold UTF-8 or base64; the schema has no blobs, so that
// both engines store the same.
using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;

class Row {
public:
    explicit Row(std::vector<Value> values) : values_(std::move(values)) {}

    bool IsNull(size_t column) const { return std::holds_alternative<std::nullptr_t>(At(column)); }
    std::int64_t Int(size_t column) const;
    // Numbers are given as decimal text.
    std::string Text(size_t column) const;
    size_t size() const { return values_.size(); }

private:
    const Value& At(size_t column) const;

    std::vector<Value> values_;
};

using Rows = std::vector<Row>;

// A statement that breaks a uniqueness rule, so that a caller can answer "already exists".
struct Conflict : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A write that refers to a row that is gone: it lost a race to the row's delete, which committed
// after the write's own reads but before the write.
struct Gone : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The database does not answer; the call may work later.
struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One transaction. SQL is written once for both engines, with `?` for each parameter: values go
// only as bound parameters, never into the text.
class Transaction {
public:
    virtual Rows Query(std::string_view sql, const std::vector<Value>& parameters = {}) = 0;
    // The number of rows changed.
    virtual std::int64_t Execute(std::string_view sql,
                                 const std::vector<Value>& parameters = {}) = 0;
    // Several statements without parameters, such as a migration.
    virtual void Script(std::string_view sql) = 0;
    // A SELECT that also keeps the rows it reads from changing, and from being locked so by
    // another transaction, until this one ends: the rows that a check reads, so that the check
    // still holds when the write that it allows commits, on every process. Two callers that lock
    // the same rows take turns, the second reading what the first committed. SQLite writes one
    // transaction at a time, so there it is a plain Query; PostgreSQL locks the rows for an update
    // that changes no key, so that rows referring to them may still be written meanwhile. Only
    // inside Transact.
    virtual Rows QueryLocked(std::string_view sql, const std::vector<Value>& parameters = {}) {
        return Query(sql, parameters);
    }

    std::optional<Row> QueryOne(std::string_view sql, const std::vector<Value>& parameters = {});

protected:
    ~Transaction() = default;
};

// A database that several threads use at once. Each transaction has a connection to itself.
class Store {
public:
    enum class Engine { kSqlite, kPostgres };

    virtual ~Store() = default;
    virtual Engine engine() const = 0;
    // Whether other processes may share the database and write to it meanwhile, as several
    // servers on one PostgreSQL database do; SQLite's file has one.
    bool SharedByProcesses() const { return engine() == Engine::kPostgres; }
    // Commits when `work` returns, and rolls back when it throws, which it passes on. It returns
    // only once the commit is durable. `work` may run on another caller's thread, in one
    // transaction with theirs, each rolled back alone when it throws. On PostgreSQL, a transaction
    // that the database rolls back for another's sake (a deadlock, a serialization failure) runs
    // again from the start, a few times before it fails as Unavailable: so `work` sets what it
    // gives rather than adding to it, and leaves nothing outside the transaction before it ends.
    virtual void Transact(const std::function<void(Transaction&)>& work) = 0;
    // Work that only reads committed data; on the engines, a statement that writes throws.
    // SQLite reads from one snapshot, beside the writer, where Transact waits for it; PostgreSQL
    // gives each statement a snapshot of its own, as its transactions do: what two reads must
    // agree on is read in one statement.
    virtual void Read(const std::function<void(Transaction&)>& work) { Transact(work); }
    // One statement, committed on its own: on PostgreSQL one exchange with the database, where a
    // transaction takes three. Tried again as a transaction is.
    virtual Rows Run(std::string_view sql, const std::vector<Value>& parameters = {});
    // One statement that only reads committed data, as Read would run it alone: SQLite gives it
    // the snapshot of its own statement, without BEGIN and COMMIT.
    virtual Rows Select(std::string_view sql, const std::vector<Value>& parameters = {});
    // Statements that only write, committed together as Transact commits: on PostgreSQL as one
    // statement, one exchange with the database where BEGIN, each and COMMIT would be one each.
    // A row may refer to one that an earlier statement writes; none may read what another writes.
    struct Write {
        std::string sql;
        std::vector<Value> parameters;
    };
    virtual void WriteTogether(const std::vector<Write>& writes);
    // Whether the database answers now.
    virtual bool Answers() = 0;
    // Once the schema is up to date: opens what the first calls would, where that is cheap.
    virtual void Warm() {}

    // A condition that the text `column` starts with `prefix`, byte for byte, with its
    // parameters, and how to order by `column` so that the rows come in its index's byte order.
    struct Condition {
        std::string sql;
        std::vector<Value> parameters;
        std::string order;
    };
    Condition StartsWith(std::string_view column, const std::string& prefix) const;
};

// `database` is "" for SQLite in `dataFolder`, or a "postgresql://" address. Brings the schema up
// to date before it returns. Throws when it cannot.
std::unique_ptr<Store> OpenStore(const std::string& database, const std::string& dataFolder,
                                 int connections);

// Wakes a process when another that shares its PostgreSQL database has written what it must
// read. A notification carries a text shorter than 8,000 bytes: what was written, when it is that
// short, or whose write it was, for the reader to read the rows.
class Notifications {
public:
    virtual ~Notifications() = default;
    // The texts of those that came within `timeout`, in the order of their commits; none when
    // none came. Listening has begun once it returns: every commit after that is told. Throws
    // Unavailable when the connection is lost; the next call connects again.
    virtual std::vector<std::string> Wait(std::chrono::milliseconds timeout) = 0;
    // Whether one may have come that the caller of `Wait` has not taken in: one that waits unread
    // on the connection, or that the last call gave, until the next call begins. True while no
    // connection listens. From any thread; it asks the database nothing.
    virtual bool Unheard() const = 0;
};

std::unique_ptr<Notifications> ListenPostgres(const std::string& address, std::string channel);

std::unique_ptr<Store> OpenSqlite(const std::string& file, int connections);
std::unique_ptr<Store> OpenPostgres(const std::string& address, int connections);

}  // namespace zidu::server
