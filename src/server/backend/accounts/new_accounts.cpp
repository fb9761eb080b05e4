#include "server/backend/accounts/new_accounts.h"

#include <utility>

namespace zidu::server {

void NewAccounts::Run(Store& store, Make make, Done done) {
    std::unique_lock lock(mutex_);
    waiting_.push_back({.make = std::move(make), .done = std::move(done)});
    if (writing_) {
        return;  // in the writer's next batch
    }
    writing_ = true;
    while (!waiting_.empty()) {
        std::vector<Pending> batch = std::exchange(waiting_, {});
        lock.unlock();
        Write(store, batch);
        for (Pending& pending : batch) {
            pending.done(pending.error);
        }
        lock.lock();
    }
    writing_ = false;
}

void NewAccounts::Write(Store& store, std::vector<Pending>& batch) {
    if (batch.size() > 1) {
        try {
            store.Transact([&](Transaction& transaction) {
                for (const Pending& pending : batch) {
                    pending.make(transaction);
                }
            });
            return;
        } catch (...) {  // NOLINT(bugprone-empty-catch): each is tried alone below
        }
    }
    for (Pending& pending : batch) {
        try {
            store.Transact(pending.make);
        } catch (...) {
            pending.error = std::current_exception();
        }
    }
}

}  // namespace zidu::server
