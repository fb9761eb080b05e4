#include "server/backend/realtime/cluster_fanout.h"

#include <fmt/core.h>

#include "server/net/server_log.h"
#include "server/store/store.h"

namespace zidu::server {
namespace {

constexpr std::string_view kChannel = "zidu_pushes";
// Pushes are live: a row older than this has been read by every process that was up.
constexpr std::int64_t kKeptMs = 60'000;
constexpr std::chrono::milliseconds kPoll{500};
constexpr size_t kBatch = 256;
// Writers of pushes take their turns, so that rows commit in the order of their numbers and a
// reader never passes one that is still to commit.
constexpr std::int64_t kWriterLock = 7414;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

ClusterFanout::ClusterFanout(Store& store, const std::string& address, Realtime& local,
                             Runner toNetwork)
    : store_(store),
      local_(local),
      toNetwork_(std::move(toNetwork)),
      writer_([this](std::stop_token stop) { Write(stop); }) {
    // Before the server takes its first call: every push of a call is after this.
    std::int64_t last = 0;
    store_.Transact([&](Transaction& transaction) { last = Position(transaction); });
    reader_ =
        std::jthread([this, address, last](std::stop_token stop) { Read(stop, address, last); });
}

ClusterFanout::~ClusterFanout() { Stop(); }

void ClusterFanout::Stop() {
    for (std::jthread* thread : {&writer_, &reader_}) {
        thread->request_stop();
        if (thread->joinable()) {
            thread->join();
        }
    }
}

void ClusterFanout::ToUsers(const std::vector<std::string>& userIds, const std::string& message) {
    for (const std::string& userId : userIds) {
        Queue({0, "users", userId, message});
    }
}

void ClusterFanout::ToChannel(const std::string& channelId, const std::string& message) {
    Queue({0, "channel", channelId, message});
}

void ClusterFanout::Evict(const std::string& userId, const std::string& channelId) {
    Queue({0, "evict", userId, channelId});
}

std::int64_t ClusterFanout::Position(Transaction& transaction) {
    return transaction.QueryOne("SELECT COALESCE(MAX(seq), 0) FROM pushes")->Int(0);
}

void ClusterFanout::Queue(Push push) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(push));
    queued_.notify_one();
}

void ClusterFanout::Write(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::deque<Push> batch;
        {
            std::unique_lock lock(mutex_);
            if (!queued_.wait(lock, stop, [&] { return !queue_.empty(); })) {
                return;
            }
            while (!queue_.empty() && batch.size() < kBatch) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        try {
            store_.Transact([&](Transaction& transaction) {
                transaction.Query("SELECT pg_advisory_xact_lock(?)", {kWriterLock});
                for (const Push& push : batch) {
                    transaction.Execute(
                        "INSERT INTO pushes (kind, target, message, create_ms) VALUES (?, ?, ?, ?)",
                        {push.kind, push.target, push.message, NowMs()});
                }
                transaction.Query("SELECT pg_notify(?, '')", {std::string(kChannel)});
            });
        } catch (const std::exception& error) {
            Log(fmt::format("{} pushes dropped: {}", batch.size(), error.what()));
        }
    }
}

void ClusterFanout::Read(std::stop_token stop, const std::string& address, std::int64_t last) {
    const auto listening = ListenPostgres(address, std::string(kChannel));
    std::int64_t prunedAt = 0;
    while (!stop.stop_requested()) {
        try {
            // A notification that came before the listening began is made up for by the poll.
            listening->Wait(kPoll);
            std::vector<Push> pushes;
            store_.Transact([&](Transaction& transaction) {
                for (const Row& row : transaction.Query(
                         "SELECT seq, kind, target, message FROM pushes WHERE seq > ? ORDER BY seq",
                         {last})) {
                    last = row.Int(0);
                    pushes.push_back({last, row.Text(1), row.Text(2), row.Text(3)});
                }
                if (NowMs() - prunedAt > kKeptMs) {
                    prunedAt = NowMs();
                    transaction.Execute("DELETE FROM pushes WHERE create_ms < ?",
                                        {prunedAt - kKeptMs});
                }
            });
            if (!pushes.empty()) {
                toNetwork_([this, pushes = std::move(pushes)] {
                    for (const Push& push : pushes) {
                        Deliver(push);
                    }
                });
            }
        } catch (const std::exception& error) {
            Log(fmt::format("waiting for pushes: {}", error.what()));
            std::this_thread::sleep_for(kPoll);
        }
    }
}

void ClusterFanout::Deliver(const Push& push) {
    if (push.kind == "users") {
        local_.ToUsers({push.target}, push.message);
    } else if (push.kind == "channel") {
        local_.ToChannel(push.target, push.message, push.seq);
    } else if (push.kind == "evict") {
        local_.Evict(push.target, push.message);
    }
}

}  // namespace zidu::server
