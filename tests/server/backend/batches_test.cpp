#include "server/backend/batches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>

#include "server/net/workers.h"

namespace zidu::server {
namespace {

// A write of a counter, which each take adds one to as a board's write combines with the record
// it read before its batch: two writes of one counter in one batch would leave one count.
struct Increment {
    int counter;
    int writer;
    int seen = -1;  // the count that it left
};

struct SameCounter {
    bool operator()(const Increment& taken, const Increment& item) const {
        return taken.counter == item.counter;
    }
};

// Many writers at once, on few counters, through small batches that gather as the boards' do:
// every write is taken once, in a batch that holds one write of each counter, so that the counts
// left are those of writes one after another; and each writer's writes of a counter keep their
// order.
TEST(BatchesTest, ASecondWriteOfOneKeyWaitsForTheNextBatchWithManyWritersAtOnce) {
    constexpr int kWriters = 8;
    constexpr int kWrites = 300;  // each
    constexpr int kCounters = 3;
    constexpr size_t kMost = 4;
    std::map<int, int> counts;  // the model: only the taking worker touches it
    std::vector<Increment> taken;
    bool mixed = false;
    std::atomic<int> answered = 0;
    Workers workers(3);
    {
        Batches<Increment, SameCounter> batches(
            [&](std::function<void()> job) { workers.Post(std::move(job)); },
            [&](std::vector<Increment>& batch) {
                mixed = mixed || batch.size() > kMost;
                const std::map<int, int> before = counts;
                for (Increment& write : batch) {
                    const auto found = before.find(write.counter);
                    write.seen = (found == before.end() ? 0 : found->second) + 1;
                    counts[write.counter] = write.seen;
                }
                taken.insert(taken.end(), batch.begin(), batch.end());
                return true;
            },
            [&](std::vector<Increment>& batch) { answered += static_cast<int>(batch.size()); },
            Gathering{.most = std::chrono::microseconds(200), .rule = Gathering::kAsManyAsTheLast},
            kMost);
        std::vector<std::jthread> writers;
        writers.reserve(kWriters);
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&, writer] {
                for (int write = 0; write < kWrites; ++write) {
                    batches.Add({.counter = (write + writer) % kCounters, .writer = writer});
                }
            });
        }
        writers.clear();
        while (answered < kWriters * kWrites) {
            std::this_thread::yield();
        }
        workers.Join();
    }
    EXPECT_FALSE(mixed);
    ASSERT_EQ(taken.size(), size_t{kWriters * kWrites});
    std::map<int, std::vector<int>> seen;                 // by counter
    std::map<std::pair<int, int>, int> lastSeenByWriter;  // by counter and writer
    for (const Increment& write : taken) {
        seen[write.counter].push_back(write.seen);
        int& last = lastSeenByWriter[{write.counter, write.writer}];
        EXPECT_GT(write.seen, last) << "counter " << write.counter << ", writer " << write.writer;
        last = write.seen;
    }
    for (auto& [counter, counts] : seen) {
        std::ranges::sort(counts);
        for (size_t at = 0; at < counts.size(); ++at) {
            ASSERT_EQ(counts[at], static_cast<int>(at) + 1) << "counter " << counter;
        }
    }
}

// A runner that runs the worker at once, as the fuzzer's, leaves the caller waiting for no
// gathering: with an hour's, the test would not end.
TEST(BatchesTest, AWorkerRunByTheCallerItselfNeverGathers) {
    std::vector<int> taken;
    Batches<int> batches([](std::function<void()> job) { job(); },
                         [&](std::vector<int>& batch) {
                             taken.insert(taken.end(), batch.begin(), batch.end());
                             return true;
                         },
                         std::chrono::hours(1), 8);
    for (int item = 0; item < 3; ++item) {
        batches.Add(item);
    }
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2}));
}

// Workers that refuse the job, as joined ones do, fail the call that queued; what waits goes to
// the worker of the next call rather than to none.
TEST(BatchesTest, AWorkerThatTheRunnerRefusesLeavesWhatWaitsToTheNextCall) {
    bool refuse = true;
    std::vector<int> taken;
    Batches<int> batches(
        [&](std::function<void()> job) {
            if (std::exchange(refuse, false)) {
                throw std::logic_error("joined");
            }
            job();
        },
        [&](std::vector<int>& batch) {
            taken.insert(taken.end(), batch.begin(), batch.end());
            return false;
        },
        std::chrono::hours(1), 8);
    EXPECT_THROW(batches.Add(1), std::logic_error);
    batches.Add(2);
    EXPECT_EQ(taken, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace zidu::server
