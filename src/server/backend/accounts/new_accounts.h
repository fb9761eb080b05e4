#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/backend/batches.h"
#include "server/store/store.h"

namespace zidu::server {

// The sign-ins by device are answered together: those that arrive while one transaction is being
// written go into the next, whose one statement looks for all of their devices, so a burst of new
// players costs one durable write a batch rather than one a player, and a sign-in no hop to a
// worker of its own. No sign-in waits on a thread for its batch: the worker that writes one goes
// on with the next while there is one, and tells each sign-in of its own. A batch that follows
// another that made accounts, in a burst, first gathers for a moment: a durable write costs the
// server more than that wait costs a new player, once. On PostgreSQL a batch's look and write are
// one statement, and the next batch gathers while it is written.
// The rows that the makes of one transaction insert, written once all of them ran: each table's as
// a statement of many rows, so that a batch costs a few statements rather than some a player (on
// PostgreSQL, each an exchange with the database). Tables are written in the order of their first
// row, which keeps a row after the one that it refers to. On SQLite, the tables after the first,
// whose rows may refer to another's, go a row a statement (see Statements).
class Inserts {
public:
    // `into` is a literal that names the table and its columns, "users (id, username)"; `row`
    // holds a value for each column.
    void Add(std::string_view into, std::vector<Value> row);
    // Writes them in a transaction of `engine`, their values moved into the statements. A
    // statement that fails may leave the rows before the one that failed: the work that it throws
    // from is rolled back whole.
    void WriteTo(Transaction& transaction, Store::Engine engine) &&;
    // Writes them and commits, as `Store::WriteTogether` does.
    void Commit(Store& store) const;
    bool empty() const;

    // The rows added from now on are of `key`, for `LookThenWrite`.
    void Of(std::string key);
    // Forgets the rows added since the last `Of`.
    void ForgetSinceOf();
    // On PostgreSQL: looks with `look`, whose column `key` holds the keys of the rows, and writes
    // the rows of each key that it does not find, as one statement committed on its own, one
    // exchange with the database. Gives the look's rows.
    Rows LookThenWrite(Store& store, std::string_view look, std::string_view key,
                       std::vector<Value> parameters) const;

private:
    std::vector<Store::Write> Statements(Store::Engine engine) &&;

    struct Table {
        std::string_view into;
        std::vector<std::vector<Value>> rows;
        std::vector<std::string> keys;  // of each row
    };
    std::vector<Table> tables_;
    std::string key_;
    std::vector<size_t> rowsAtOf_;  // of each table, at the last `Of`
};

class NewAccounts {
public:
    using Runner = Batches<int>::Runner;
    // Given the user of the device as the look found it, or none when the device has no account.
    // What it adds to `inserts` is written in one transaction with what the others of its batch
    // add.
    using Make = std::function<void(const std::string* known, Inserts& inserts)>;
    // With the error that its make threw, or none once the account is durable, or found. It
    // throws nothing.
    using Done = std::function<void(std::exception_ptr error)>;

    // Batches are written to `store` through `toWorkers`.
    NewAccounts(Store& store, Runner toWorkers);

    // Looks for the account of the device whose hash is `deviceHash`, in a statement that it may
    // share with the sign-ins of other devices, then runs `make`, whose rows are written in a
    // transaction shared likewise, then `done`, on the thread of the worker that writes the batch.
    // It waits for nothing, so the network thread may call it. A make may run more than once, so
    // it sets all it gives each time: on PostgreSQL every make first runs as though its device had
    // no account, and again, told of it, when the look finds one. When the shared write fails, or
    // on SQLite a make throws, each make of the batch not yet answered runs again alone, after a
    // look of its own in its transaction: one player's refusal is never another's.
    void Run(std::string deviceHash, Make make, Done done);

private:
    struct Pending {
        std::string deviceHash;
        Make make;
        Done done;  // none once told
        std::exception_ptr error;
    };

    // Whether any of the batch made an account.
    static bool Write(Store& store, std::vector<Pending>& batch);
    // Looks for the devices of `batch` and writes what their makes add, in one transaction;
    // whether it wrote any. Throws what the transaction throws.
    static bool LookAndWrite(Store& store, std::span<Pending> batch);
    // On PostgreSQL: as LookAndWrite, in one statement, and tells each sign-in but those whose
    // make, told of the account found, adds rows or throws. Whether it wrote any. Throws what the
    // statement throws, having told none.
    static bool LookThenWrite(Store& store, std::vector<Pending>& batch);
    // Each make not yet told, alone, after a look of its own in its transaction; whether any
    // made an account.
    static bool WriteAlone(Store& store, std::vector<Pending>& batch);

    // Writes the batch and tells each of its sign-ins; whether any made an account.
    static bool WriteAndTell(Store& store, std::vector<Pending>& batch);
    // On PostgreSQL, hands the batch to a worker of its own while fewer than a few are, and gives
    // whether the last batch written made an account; else writes it as WriteAndTell does. It never
    // waits for a batch handed over: that batch's worker may be the thread that would wait.
    bool HandOver(std::vector<Pending>& batch);

    Store& store_;
    const Runner toWorkers_;
    std::atomic<int> writing_ = 0;  // batches handed over and not yet written
    std::atomic<bool> lastMade_ = false;
    Batches<Pending> batches_;
};

}  // namespace zidu::server
