#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zidu::server {

// The threads that run the jobs which the network thread may not wait for: the database's calls
// and the cluster's. Jobs run in the order they came, each on the first thread free.
//
// A job wakes the thread that went idle last. In a burst a job comes every few hundred
// microseconds and takes a few tens, so most find every thread asleep; the one asleep the shortest
// while most likely finds its core still awake and its caches warm, where a condition shared by
// all would wake the one asleep the longest, on a core that has to be woken and clocked up.
class Workers {
public:
    using Job = std::function<void()>;

    explicit Workers(int count) : working_(count) {
        idle_.reserve(count);
        threads_.reserve(count);
        for (int index = 0; index < count; ++index) {
            asleep_.push_back(std::make_unique<Asleep>());
            threads_.emplace_back([this, self = asleep_.back().get()] { Work(*self); });
        }
    }
    ~Workers() { Join(); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Throws std::logic_error once `Join` has ended every thread: nothing would run the job.
    void Post(Job job) {
        Asleep* woken = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (joining_ && working_ == 0) {
                throw std::logic_error("A job is posted to workers that have been joined");
            }
            jobs_.push_back(std::move(job));
            woken = Wake();
        }
        if (woken) {
            woken->wake.notify_one();
        }
    }

    // Runs every job posted until the queue is empty, those posted meanwhile too, then ends the
    // threads.
    void Join() {
        std::vector<Asleep*> woken;
        {
            const std::lock_guard lock(mutex_);
            joining_ = true;
            while (Asleep* one = Wake()) {
                woken.push_back(one);
            }
        }
        for (Asleep* one : woken) {
            one->wake.notify_one();
        }
        for (std::thread& thread : threads_) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }

private:
    // Each thread's own, so that a post wakes one chosen thread. They outlive the threads.
    struct Asleep {
        std::condition_variable wake;
        bool woken = false;
    };

    // The thread idle the shortest while, told to wake once the lock is let go; none when all
    // are busy. Under the lock.
    Asleep* Wake() {
        if (idle_.empty()) {
            return nullptr;
        }
        Asleep* last = idle_.back();
        idle_.pop_back();
        last->woken = true;
        return last;
    }

    void Work(Asleep& self) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!jobs_.empty()) {
                Job job = std::move(jobs_.front());
                jobs_.pop_front();
                lock.unlock();
                job();
                job = nullptr;  // what it holds goes before the lock is taken again
                lock.lock();
            } else if (joining_) {
                --working_;  // it has seen the queue empty for the last time
                return;
            } else {
                idle_.push_back(&self);
                self.wake.wait(lock, [&] { return self.woken; });
                self.woken = false;
            }
        }
    }

    std::mutex mutex_;
    std::deque<Job> jobs_;
    std::vector<Asleep*> idle_;  // the last went idle last
    bool joining_ = false;
    // The threads that will look at the queue again. Until they are none, a job posted during
    // the join runs.
    int working_ = 0;
    std::vector<std::unique_ptr<Asleep>> asleep_;
    std::vector<std::thread> threads_;
};

}  // namespace zidu::server
