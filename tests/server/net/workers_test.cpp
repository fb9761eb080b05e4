#include "server/net/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

namespace zidu::server {
namespace {

// The listener joins its workers so that the last answers reach a live network thread: every job
// runs once, those that jobs post while the join waits too, spread over the threads as they wake.
TEST(WorkersTest, JoinRunsEveryJobOnceTheJobsPostedMeanwhileToo) {
    constexpr int kJobs = 200;
    std::atomic<int> ran = 0;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
        Workers workers(4);
        for (int job = 0; job < kJobs; ++job) {
            workers.Post([&, job] {
                ++ran;
                {
                    const std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                if (job % 2 == 0) {
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                    workers.Post([&] { ++ran; });
                }
            });
        }
        workers.Join();
        EXPECT_EQ(ran, kJobs + kJobs / 2);
    }
    EXPECT_GT(threads.size(), 1U);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

// Once joined, no thread is left to run a job: a job posted then is refused, rather than lost.
TEST(WorkersTest, AJobPostedAfterTheJoinIsRefused) {
    Workers workers(2);
    workers.Join();
    EXPECT_THROW(workers.Post([] {}), std::logic_error);
}

}  // namespace
}  // namespace zidu::server
