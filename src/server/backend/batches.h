#pragma once

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zidu::server {

// Work that many calls ask for, done a batch at a time by one worker: what comes while a batch is
// under way goes into the next, so that a burst of calls costs a statement, a commit and a hop a
// batch rather than a call. Nobody waits on a thread for a batch: items are queued from any
// thread, the network thread's too, and the worker tells each of its own.
//
// After a batch that was worth it, the worker waits a moment for the next one to fill, rather than
// going to sleep and being woken by the first call to come: in a burst, a call comes every few
// hundred microseconds, and each wake-up of a worker costs the server about as much as a
// statement. Once a moment passes with nothing queued, it goes back to the pool.
template <class Item>
class Batches {
public:
    using Runner = std::function<void(std::function<void()>)>;
    // Does a batch's work and tells each of its items, throwing nothing; gives whether the next
    // batch should gather first.
    using Take = std::function<bool(std::vector<Item>& batch)>;

    // The worker comes from `toWorkers`; a batch holds at most `most` items.
    Batches(Runner toWorkers, Take take, std::chrono::microseconds gather, size_t most)
        : toWorkers_(std::move(toWorkers)), take_(std::move(take)), gather_(gather), most_(most) {}

    void Add(Item item) {
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(item));
            if (std::exchange(taking_, true)) {
                // In the worker's next batch.
                if (waiting_.size() == most_) {
                    full_.notify_one();
                }
                return;
            }
        }
        toWorkers_([this] { TakeQueued(); });
    }

private:
    void TakeQueued() {
        std::unique_lock lock(mutex_);
        while (!waiting_.empty()) {
            std::vector<Item> batch;
            if (waiting_.size() <= most_) {
                batch = std::exchange(waiting_, {});
            } else {
                batch.assign(std::make_move_iterator(waiting_.begin()),
                             std::make_move_iterator(waiting_.begin() + most_));
                waiting_.erase(waiting_.begin(), waiting_.begin() + most_);
            }
            lock.unlock();
            const bool gather = take_(batch);
            batch.clear();  // what the items hold goes before the lock is taken again
            lock.lock();
            if (gather) {
                full_.wait_for(lock, gather_, [&] { return waiting_.size() >= most_; });
            }
        }
        taking_ = false;
    }

    const Runner toWorkers_;
    const Take take_;
    const std::chrono::microseconds gather_;
    const size_t most_;
    std::mutex mutex_;
    std::condition_variable full_;  // a batch's worth waits
    std::vector<Item> waiting_;
    bool taking_ = false;  // a worker takes what waits
};

// Calls `chunk(first, count)` for chunks of `items` of a power of two, the largest first, each at
// most `most`: so that a connection prepares a few statements of many rows or values, rather
// than one for every size of batch.
template <class Chunk>
void InChunks(size_t items, size_t most, const Chunk& chunk) {
    for (size_t first = 0; first < items;) {
        const size_t count = std::bit_floor(std::min(items - first, most));
        chunk(first, count);
        first += count;
    }
}

// "(?, ?, ?)" for `count` values.
inline std::string Placeholders(size_t count) {
    std::string tuple = "(?";
    for (size_t at = 1; at < count; ++at) {
        tuple += ", ?";
    }
    return tuple + ")";
}

// A condition that `column` is one of `values`, which is not empty, as "column IN (?, ?)" with its
// parameters: as many as the next power of two, the last repeated, so that a batch is one
// statement, on PostgreSQL one exchange with the database, and a connection prepares only a few.
template <class Value>
std::string OneOf(std::string_view column, std::vector<Value>& values) {
    values.resize(std::bit_ceil(values.size()), values.back());
    return std::string(column) + " IN " + Placeholders(values.size());
}

}  // namespace zidu::server
