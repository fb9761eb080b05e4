#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "server/store/store.h"

namespace zidu::server {

// The accounts of new devices are written together: sign-ins that arrive while one transaction
// is being written go into the next, so a burst of new players costs one durable write a batch
// rather than one a player. No sign-in waits on a thread for its batch: the thread that writes
// one goes on with the next while there is one, and tells each sign-in of its own. A batch that
// follows another at once, in a burst, first gathers for a moment: a durable write costs the
// server more than that wait costs a new player, once.
// The rows that the makes of one transaction insert, written once all of them ran: each table's as
// a statement of many rows, so that a batch costs a few statements rather than some a player (on
// PostgreSQL, each an exchange with the database). Tables are written in the order of their first
// row, which keeps a row after the one that it refers to.
class Inserts {
public:
    // `into` is a literal that names the table and its columns, "users (id, username)"; `row`
    // holds a value for each column.
    void Add(std::string_view into, std::vector<Value> row);
    void WriteTo(Transaction& transaction) const;

private:
    struct Table {
        std::string_view into;
        std::vector<std::vector<Value>> rows;
    };
    std::vector<Table> tables_;
};

class NewAccounts {
public:
    // Told whether its transaction is shared with other makes, whose failure writes each again
    // alone. What it adds to `inserts` is written in the same transaction after the makes.
    using Make = std::function<void(Transaction&, bool shared, Inserts& inserts)>;
    // With the error that its make threw, or none once the account is durable. It throws nothing.
    using Done = std::function<void(std::exception_ptr error)>;

    // Runs `make` in a transaction that it may share with the makes of other calls, then `done`,
    // on this thread or on that of the call that writes the batch. A make may run more than once,
    // so it sets all it gives each time. When the shared transaction fails, each of its makes runs
    // again alone: one player's refusal is never another's.
    void Run(Store& store, Make make, Done done);

private:
    struct Pending {
        Make make;
        Done done;
        std::exception_ptr error;
    };

    static void Write(Store& store, std::vector<Pending>& batch);

    std::mutex mutex_;
    std::condition_variable full_;  // a batch's worth waits
    std::vector<Pending> waiting_;
    bool writing_ = false;
};

}  // namespace zidu::server
