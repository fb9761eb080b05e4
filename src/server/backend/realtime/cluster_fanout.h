#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

#include "server/backend/realtime/realtime.h"

namespace zidu::server {

// The pushes of several processes that share one PostgreSQL database. A call's pushes become rows
// of `pushes` in its own transaction, with a notification at its commit; every process, this one
// too, reads the rows in their order and hands each to the sockets that it holds, so each socket
// hears them in the order of their commits. A process that lost the database catches up from the
// rows when it is back. Each process also keeps in the database which users hold a socket on it,
// under its row of `server_processes`, whose beat stands for its sockets too: a process that the
// others drop takes its sockets' rows along.
class ClusterFanout final : public Fanout {
public:
    using Runner = std::function<void(std::function<void()>)>;

    // `toNetwork` brings a delivery to the thread that owns `local`, `toWorkers` takes work that
    // waits for the database. Reading starts with `Start`, from the pushes that come after the
    // construction.
    ClusterFanout(Store& store, std::string address, Realtime& local, Runner toNetwork,
                  Runner toWorkers);
    ~ClusterFanout() override;
    // Once `toNetwork` can take deliveries, and before the first socket opens. `processId` is this
    // process's row in `server_processes`.
    void Start(std::string processId);
    // Ends its thread; nothing is delivered after it returns. Its sockets are then offline.
    void Stop();
    // Writes again, away from the network thread, what the database did not take before.
    void Retry();
    // This process's row was dropped while it stalled, and its sockets' rows with it: every
    // socket is filed again. Network thread.
    void Refile();

    void ToUsers(Transaction& transaction, Call& call, const std::vector<std::string>& userIds,
                 const std::string& message) override;
    void ToChannel(Transaction& transaction, Call& call, const std::string& channelId,
                   const std::string& message) override;
    void Evict(Transaction& transaction, Call& call, const std::string& userId,
               const std::string& channelId) override;
    std::int64_t Position(Transaction& transaction) override;
    std::unordered_set<std::string> Online(Transaction& transaction,
                                           const std::vector<std::string>& userIds) override;

private:
    struct Push {
        std::int64_t seq;
        std::string kind;  // "users", "channel" or "evict"
        std::string target;
        std::string message;
    };

    static void Write(Transaction& transaction, std::string_view kind, const std::string& target,
                      const std::string& message);
    void Read(std::stop_token stop, const std::string& address, std::int64_t last);
    void Deliver(const Push& push);
    // The users' sockets here have changed: the database is told, soon, in one worker's turn.
    void Changed(std::set<std::string> userIds);
    // Writes whether each changed user holds a socket here, as it is when written, until none is
    // left or the database fails. One at a time, so that a later state is never overwritten.
    void WriteChanged();

    Store& store_;
    const std::string address_;
    Realtime& local_;
    const Runner toNetwork_;
    const Runner toWorkers_;
    std::string process_;  // set once, by `Start`
    std::int64_t start_ = 0;
    std::mutex presenceMutex_;       // of the two below
    std::set<std::string> changed_;  // not yet written
    bool writing_ = false;           // a worker has `WriteChanged` in hand
    std::jthread reader_;
};

}  // namespace zidu::server
