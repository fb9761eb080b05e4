#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "server/store/store.h"

namespace zidu::server {

// The accounts of new devices are written together: sign-ins that arrive while one transaction
// is being written wait for it and go into the next, so a burst of new players costs one durable
// write a batch rather than one a player.
class NewAccounts {
public:
    using Make = std::function<void(Transaction&)>;

    // Runs `make` in a transaction that it may share with the makes of other threads, and throws
    // what it threw. A make may run more than once, so it sets all it gives each time. When the
    // shared transaction fails, each of its makes runs again alone: one player's refusal is never
    // another's.
    void Run(Store& store, const Make& make);

private:
    struct Pending {
        const Make* make;
        bool done = false;
        std::exception_ptr error;
    };

    static void Write(Store& store, const std::vector<Pending*>& batch);

    std::mutex mutex_;
    std::condition_variable written_;
    std::vector<Pending*> waiting_;
    bool writing_ = false;
};

}  // namespace zidu::server
