#pragma once

#include <exception>
#include <functional>
#include <string>

#include "server/backend/batches.h"
#include "server/store/store.h"

namespace zidu::server {

// The reads of players' statistics, a batch at a time: every player reads their own at sign-in,
// and a batch of them is one statement, on PostgreSQL one exchange with the database.
class StatisticsReads {
public:
    using Runner = Batches<int>::Runner;
    // With the user's statistics, the text of a JSON object of names and whole numbers, spelt as
    // the server's JSON documents dump it (names in byte order, no spaces), or the error that the
    // read threw. It throws nothing.
    using Done = std::function<void(std::exception_ptr error, std::string statistics)>;

    // Batches are read from `store` through `toWorkers`.
    StatisticsReads(Store& store, Runner toWorkers);

    // Reads the statistics of `userId` as they are committed, then calls `done` on the thread of
    // the worker that read the batch. It waits for nothing, so the network thread may call it.
    void Read(std::string userId, Done done);

private:
    struct Pending {
        std::string userId;
        Done done;
    };

    static void ReadAll(Store& store, std::vector<Pending>& batch);

    Batches<Pending> batches_;
};

}  // namespace zidu::server
