#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "server/backend/realtime/realtime.h"

namespace zidu::server {

class Store;

// The pushes of several processes that share one PostgreSQL database. Each push becomes a row of
// `pushes` and a notification; every process, this one too, reads the rows in their order and
// hands each to the sockets that it holds, so each channel has one order everywhere. A process that
// lost the database catches up from the rows when it is back; pushes written while it was away
// from its own side are dropped, as live pushes are.
class ClusterFanout final : public Fanout {
public:
    using Runner = std::function<void(std::function<void()>)>;

    // `toNetwork` brings a delivery to the thread that owns `local`.
    ClusterFanout(Store& store, const std::string& address, Realtime& local, Runner toNetwork);
    ~ClusterFanout() override;
    // Ends its threads; nothing is delivered after it returns.
    void Stop();

    void ToUsers(const std::vector<std::string>& userIds, const std::string& message) override;
    void ToChannel(const std::string& channelId, const std::string& message) override;
    void Evict(const std::string& userId, const std::string& channelId) override;
    std::int64_t Position(Transaction& transaction) override;

private:
    struct Push {
        std::int64_t seq;  // once written
        std::string kind;  // "users", "channel" or "evict"
        std::string target;
        std::string message;
    };

    void Queue(Push push);
    void Write(std::stop_token stop);
    void Read(std::stop_token stop, const std::string& address, std::int64_t last);
    void Deliver(const Push& push);

    Store& store_;
    Realtime& local_;
    const Runner toNetwork_;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::deque<Push> queue_;
    std::jthread writer_;
    std::jthread reader_;
};

}  // namespace zidu::server
