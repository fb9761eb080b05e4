#include "server/backend/accounts/new_accounts.h"

#include <utility>

namespace zidu::server {

void NewAccounts::Run(Store& store, const Make& make) {
    Pending own{.make = &make};
    std::unique_lock lock(mutex_);
    waiting_.push_back(&own);
    while (!own.done) {
        if (writing_) {
            written_.wait(lock);
            continue;
        }
        // This thread writes all that waits, its own among them.
        writing_ = true;
        const std::vector<Pending*> batch = std::exchange(waiting_, {});
        lock.unlock();
        Write(store, batch);
        lock.lock();
        writing_ = false;
        for (Pending* pending : batch) {
            pending->done = true;
        }
        written_.notify_all();
    }
    if (own.error) {
        std::rethrow_exception(own.error);
    }
}

void NewAccounts::Write(Store& store, const std::vector<Pending*>& batch) {
    if (batch.size() > 1) {
        try {
            store.Transact([&](Transaction& transaction) {
                for (const Pending* pending : batch) {
                    (*pending->make)(transaction);
                }
            });
            return;
        } catch (...) {  // NOLINT(bugprone-empty-catch): each is tried alone below
        }
    }
    for (Pending* pending : batch) {
        try {
            store.Transact(*pending->make);
        } catch (...) {
            pending->error = std::current_exception();
        }
    }
}

}  // namespace zidu::server
