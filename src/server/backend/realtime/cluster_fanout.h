#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "server/backend/realtime/realtime.h"

namespace zidu::server {

// The pushes of several processes that share one PostgreSQL database. A call's pushes become rows
// of `pushes` in its own transaction, each with a notification at its commit that carries the row
// when it is short enough; every process, this one too, hands each push to the sockets that it
// holds in the order of the rows, so each socket hears them in the order of their commits. Pushes
// come straight from the notifications while these follow one another from the last push read;
// after a gap, a long push or a lost connection, the process reads the rows, and so it catches up
// when it is back. Each process also keeps in the database which users hold a socket on it,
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
    // The pushes that the notifications carry, when they follow `last` without a gap; none when
    // the rows must be read.
    static std::optional<std::vector<Push>> Carried(const std::vector<std::string>& notices,
                                                    std::int64_t last);
    void Read(std::stop_token stop, const std::string& address, std::int64_t last);
    void Deliver(const Push& push);
    // The user's sockets here have changed: the database is told, soon, in one worker's turn.
    void Changed(const std::string& userId);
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
    std::mutex presenceMutex_;  // of the two below
    // Not yet written, as the changes came: a user may be there more than once.
    std::vector<std::string> changed_;
    bool writing_ = false;  // a worker has `WriteChanged` in hand
    std::jthread reader_;
};

}  // namespace zidu::server
