#include "server/backend/accounts/new_accounts.h"

#include <utility>

namespace zidu::server {
namespace {

// How long a batch in a burst gathers: a few sign-ins' worth at thousands a second, and little
// beside the rest of a sign-in.
constexpr std::chrono::microseconds kGather{2'000};
// The most accounts that a batch writes, whose failure writes each of them again alone.
constexpr size_t kMostABatch = 64;

}  // namespace

void NewAccounts::Run(Store& store, Make make, Done done) {
    std::unique_lock lock(mutex_);
    waiting_.push_back({.make = std::move(make), .done = std::move(done)});
    if (writing_) {
        // In the writer's next batch.
        if (waiting_.size() == kMostABatch) {
            full_.notify_one();
        }
        return;
    }
    writing_ = true;
    for (bool following = false; !waiting_.empty(); following = true) {
        if (following) {
            full_.wait_for(lock, kGather, [&] { return waiting_.size() >= kMostABatch; });
        }
        std::vector<Pending> batch;
        if (waiting_.size() <= kMostABatch) {
            batch = std::exchange(waiting_, {});
        } else {
            batch.assign(std::make_move_iterator(waiting_.begin()),
                         std::make_move_iterator(waiting_.begin() + kMostABatch));
            waiting_.erase(waiting_.begin(), waiting_.begin() + kMostABatch);
        }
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
                    pending.make(transaction, /*shared=*/true);
                }
            });
            return;
        } catch (...) {  // NOLINT(bugprone-empty-catch): each is tried alone below
        }
    }
    for (Pending& pending : batch) {
        try {
            store.Transact(
                [&](Transaction& transaction) { pending.make(transaction, /*shared=*/false); });
        } catch (...) {
            pending.error = std::current_exception();
        }
    }
}

}  // namespace zidu::server
