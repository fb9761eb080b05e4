#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/store/store.h"

namespace zidu::server {

// Connections that threads borrow one at a time. A database that restarts leaves every connection
// broken, so a broken one is replaced.
template <class Connection>
class Pool {
public:
    using Open = std::function<std::unique_ptr<Connection>()>;

    Pool(Open open, int size) : open_(std::move(open)), size_(size) {}

    // Runs `work` on a borrowed connection. One that throws `Unavailable` is dropped, and the next
    // borrower opens a new one.
    template <class Work>
    void With(Work&& work) {
        std::unique_ptr<Connection> connection = Borrow();
        try {
            work(*connection);
        } catch (const Unavailable&) {
            GiveBack(nullptr);
            throw;
        } catch (...) {
            GiveBack(std::move(connection));
            throw;
        }
        GiveBack(std::move(connection));
    }

    // Opens the connections that are not open yet and runs `ready` on each, so that the first
    // calls of a burst find them as later ones do.
    template <class Ready>
    void OpenAll(Ready&& ready) {
        std::lock_guard lock(mutex_);
        for (; openCount_ < size_; ++openCount_) {
            std::unique_ptr<Connection> connection = open_();
            ready(*connection);
            idle_.push_back(std::move(connection));
        }
    }

private:
    std::unique_ptr<Connection> Borrow() {
        std::unique_lock lock(mutex_);
        returned_.wait(lock, [&] { return !idle_.empty() || openCount_ < size_; });
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
        ++openCount_;
        lock.unlock();
        try {
            return open_();
        } catch (...) {
            lock.lock();
            --openCount_;
            returned_.notify_one();
            throw;
        }
    }

    // The waiter is woken once the lock is free, or it would wake only to wait for the lock.
    void GiveBack(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(mutex_);
            if (connection) {
                idle_.push_back(std::move(connection));
            } else {
                --openCount_;
            }
        }
        returned_.notify_one();
    }

    const Open open_;
    const int size_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
    int openCount_ = 0;
};

}  // namespace zidu::server
