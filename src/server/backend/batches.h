#pragma once

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zidu::server {

// How long the worker of `Batches` waits for the next batch to fill before it takes it. A wait
// ends early once enough wait.
struct Gathering {
    enum Rule {
        // After a batch whose take asks for it, until a batch's worth waits, for `most`: though
        // nothing waits yet.
        kWhenAsked,
        // Before each batch that finds fewer waiting than the last batch held, after a take that
        // asks for it: until as many wait, for as long as the last take took, at most `most`; not
        // while nothing waits. The callers that the last batch answered are likely to call again
        // at once, and a wait no longer than a take spares a take. It holds from one worker to
        // the next.
        kAsManyAsTheLast,
    };
    std::chrono::microseconds most;
    Rule rule = kWhenAsked;
};

// Any two items may go in one batch.
struct AnyTogether {
    template <class Item>
    bool operator()(const Item& /*taken*/, const Item& /*item*/) const {
        return false;
    }
};

// Work that many calls ask for, done a batch at a time by one worker: what comes while a batch is
// under way goes into the next, so that a burst of calls costs a statement, a commit and a hop a
// batch rather than a call. Nobody waits on a thread for a batch: items are queued from any
// thread, the network thread's too, and the worker tells each of its own.
//
// After a batch that was worth it, the worker waits a moment for the next one to fill (see
// Gathering), rather than going to sleep and being woken by the first call to come: in a burst, a
// call comes every few hundred microseconds, and each wake-up of a worker costs the server about
// as much as a statement. Once a moment passes with nothing queued, it goes back to the pool. A
// worker that the runner runs at once, on the thread of the call that queued, never gathers: that
// caller would wait out the gather itself, and could queue nothing meanwhile.
//
// `Apart(taken, item)` tells whether a waiting item must wait for a batch after the one that has
// taken `taken`: of two writes of one record, the second then sees what the first left. Items
// that wait keep their order.
template <class Item, class Apart = AnyTogether>
class Batches {
public:
    using Runner = std::function<void(std::function<void()>)>;
    // Does a batch's work, throwing nothing; gives whether the next batch should gather first.
    using Take = std::function<bool(std::vector<Item>& batch)>;
    // Tells each item of a batch once its take has ended, throwing nothing. It may keep the
    // items to tell them later.
    using Answer = std::function<void(std::vector<Item>& batch)>;

    // The worker comes from `toWorkers`; a batch holds at most `most` items. The take tells each
    // of its items itself.
    Batches(Runner toWorkers, Take take, std::chrono::microseconds gather, size_t most)
        : Batches(std::move(toWorkers), std::move(take), {}, Gathering{gather}, most) {}
    // The answer comes after the take, which a gathering by the take's time times alone.
    Batches(Runner toWorkers, Take take, Answer answer, Gathering gathering, size_t most)
        : toWorkers_(std::move(toWorkers)),
          take_(std::move(take)),
          answer_(std::move(answer)),
          gather_(gathering),
          most_(most) {}

    // Throws what `toWorkers` throws when it refuses the worker; the item then waits for the
    // worker of a later call.
    void Add(Item item) {
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(item));
            if (std::exchange(taking_, true)) {
                // In the worker's next batch.
                if (gathering_ && waiting_.size() == enough_) {
                    full_.notify_one();
                }
                return;
            }
        }
        const Batches* const outer = std::exchange(adding_, this);
        try {
            toWorkers_([this] { TakeQueued(/*mayGather=*/adding_ != this); });
        } catch (...) {
            adding_ = outer;
            const std::lock_guard lock(mutex_);
            taking_ = false;
            throw;
        }
        adding_ = outer;
    }

private:
    using Clock = std::chrono::steady_clock;

    void TakeQueued(bool mayGather) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (mayGather) {
                Gather(lock);
            }
            if (waiting_.empty()) {
                break;
            }
            std::vector<Item> batch = Choose();
            const size_t taken = batch.size();
            lock.unlock();
            const bool timed = gather_.rule == Gathering::kAsManyAsTheLast;
            const auto started = timed ? Clock::now() : Clock::time_point{};
            const bool gather = take_(batch);
            const auto took = timed ? Clock::now() - started : Clock::duration{};
            if (answer_) {
                answer_(batch);
            }
            batch.clear();  // what the items hold goes before the lock is taken again
            lock.lock();
            enough_ = !gather ? 0 : timed ? taken : most_;
            wait_ = timed ? std::min(std::chrono::duration_cast<std::chrono::microseconds>(took),
                                     gather_.most)
                          : gather_.most;
        }
        taking_ = false;
    }

    // Waits, as the gathering's rule says, for the next batch to fill. Under the lock.
    void Gather(std::unique_lock<std::mutex>& lock) {
        const bool whenAsked = gather_.rule == Gathering::kWhenAsked;
        if (waiting_.size() >= enough_ || (waiting_.empty() && !whenAsked)) {
            return;
        }
        gathering_ = true;
        full_.wait_for(lock, wait_, [&] { return waiting_.size() >= enough_; });
        gathering_ = false;
        if (whenAsked) {
            enough_ = 0;  // only the batch after the one that asked
        }
    }

    // The first waiting items, at most a batch of them, passing over those kept apart from one
    // already taken. Under the lock.
    std::vector<Item> Choose() {
        std::vector<Item> batch;
        if constexpr (std::is_same_v<Apart, AnyTogether>) {
            if (waiting_.size() <= most_) {
                return std::exchange(waiting_, {});
            }
            batch.assign(std::make_move_iterator(waiting_.begin()),
                         std::make_move_iterator(waiting_.begin() + most_));
            waiting_.erase(waiting_.begin(), waiting_.begin() + most_);
        } else {
            std::vector<Item> later;
            for (Item& item : waiting_) {
                const bool apart =
                    batch.size() == most_ || std::ranges::any_of(batch, [&](const Item& taken) {
                        return apart_(taken, item);
                    });
                (apart ? later : batch).push_back(std::move(item));
            }
            waiting_ = std::move(later);
        }
        return batch;
    }

    // The Batches whose Add is posting its worker on this thread.
    static inline thread_local const Batches* adding_ = nullptr;

    const Runner toWorkers_;
    const Take take_;
    const Answer answer_;
    const Gathering gather_;
    const size_t most_;
    [[no_unique_address]] const Apart apart_{};
    std::mutex mutex_;
    std::condition_variable full_;  // `enough_` wait
    std::vector<Item> waiting_;
    bool taking_ = false;     // a worker takes what waits
    bool gathering_ = false;  // and waits for `enough_` first
    // What the next gathering waits for; none when 0.
    size_t enough_ = 0;
    std::chrono::microseconds wait_{0};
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
