#pragma once

#include <array>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/store/store.h"

namespace zidu::server {

// Connections that threads borrow one at a time. A database that restarts leaves every connection
// broken, so a broken one is replaced. Connections may be of two kinds, such as ones that only
// read and ones that write, which share the one limit: when it is reached, an idle connection of
// the other kind is closed to make room.
template <class Connection>
class Pool {
public:
    enum Kind { kFirst, kSecond };
    using Open = std::function<std::unique_ptr<Connection>(Kind kind)>;

    Pool(Open open, int size) : open_(std::move(open)), size_(size) {}
    Pool(std::function<std::unique_ptr<Connection>()> open, int size)
        : Pool([open = std::move(open)](Kind) { return open(); }, size) {}

    // Runs `work` on a borrowed connection. One that throws `Unavailable` is dropped, and the next
    // borrower opens a new one.
    template <class Work>
    void With(Work&& work) {
        With(kFirst, std::forward<Work>(work));
    }

    template <class Work>
    void With(Kind kind, Work&& work) {
        std::unique_ptr<Connection> connection = Borrow(kind);
        try {
            work(*connection);
        } catch (const Unavailable&) {
            GiveBack(kind, nullptr);
            throw;
        } catch (...) {
            GiveBack(kind, std::move(connection));
            throw;
        }
        GiveBack(kind, std::move(connection));
    }

private:
    std::unique_ptr<Connection> Borrow(Kind kind) {
        std::unique_lock lock(mutex_);
        auto& own = idle_[kind];
        auto& other = idle_[1 - kind];
        returned_.wait(lock, [&] { return !own.empty() || open_count_ < size_ || !other.empty(); });
        if (!own.empty()) {
            auto connection = std::move(own.back());
            own.pop_back();
            return connection;
        }
        std::unique_ptr<Connection> closed;
        if (open_count_ == size_) {
            closed = std::move(other.back());
            other.pop_back();
        } else {
            ++open_count_;
        }
        lock.unlock();
        closed.reset();
        try {
            return open_(kind);
        } catch (...) {
            lock.lock();
            --open_count_;
            returned_.notify_one();
            throw;
        }
    }

    void GiveBack(Kind kind, std::unique_ptr<Connection> connection) {
        std::lock_guard lock(mutex_);
        if (connection) {
            idle_[kind].push_back(std::move(connection));
        } else {
            --open_count_;
        }
        returned_.notify_one();
    }

    const Open open_;
    const int size_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::array<std::vector<std::unique_ptr<Connection>>, 2> idle_;
    int open_count_ = 0;
};

}  // namespace zidu::server
