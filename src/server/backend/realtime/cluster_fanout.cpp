#include "server/backend/realtime/cluster_fanout.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <thread>

#include "server/backend/json_text.h"
#include "server/cluster/database_clock.h"
#include "server/net/network_thread.h"
#include "server/net/server_log.h"
#include "server/store/store.h"

namespace zidu::server {
namespace {

constexpr std::string_view kChannel = "zidu_pushes";
// Pushes are live: a row older than this has been read by every process that was up. Both ends
// of that age are on the database's clock, which all processes share, however far apart theirs
// run.
constexpr std::int64_t kKeptMs = 60'000;
constexpr std::chrono::milliseconds kPoll{500};
// Calls that push take their turns between taking this lock and committing, so that rows commit
// in the order of their numbers and a reader never passes one that is still to commit.
constexpr std::int64_t kWriterLock = 7414;
// The most bytes of a push's target and message together that its notification carries: the
// text of a notification is shorter than 8,000 bytes, and the push's number and kind fit in the
// rest.
constexpr int kMostCarriedBytes = 7900;
// How long the changes that came in while one batch of presence was written gather before the
// next: in a burst of players, a few dozen to a transaction rather than one or two. No call waits
// for these writes, but each is a durable commit beside the calls' own, and a worker's turn: at
// 2,000 sockets opened a second, 10 ms spare the server about 15 µs of processor a player over
// 2 ms, and the sign-ins' commits a hundred syncs a second.
constexpr std::chrono::milliseconds kGather{10};

}  // namespace

ClusterFanout::ClusterFanout(Store& store, std::string address, Realtime& local, Runner toNetwork,
                             Runner toWorkers)
    : store_(store),
      address_(std::move(address)),
      local_(local),
      toNetwork_(std::move(toNetwork)),
      toWorkers_(std::move(toWorkers)) {
    // Before the server takes its first call: every push of a call is after this.
    store_.Transact([&](Transaction& transaction) { start_ = Position(transaction); });
    local_.onPresence = [this](const std::string& userId) { Changed(userId); };
}

void ClusterFanout::Start(std::string processId) {
    if (!reader_.joinable()) {
        process_ = std::move(processId);
        reader_ = std::jthread([this](std::stop_token stop) { Read(stop, address_, start_); });
    }
}

ClusterFanout::~ClusterFanout() { Stop(); }

void ClusterFanout::Stop() {
    reader_.request_stop();
    if (reader_.joinable()) {
        reader_.join();
    }
    try {
        store_.Transact([&](Transaction& transaction) {
            transaction.Execute("DELETE FROM presence WHERE process = ?", {process_});
        });
    } catch (const std::exception& error) {
        // Its rows count for nothing once its beat has stopped, and go with its process's row.
        Log(fmt::format("forgetting this process's sockets: {}", error.what()));
    }
}

void ClusterFanout::Retry() {
    const std::lock_guard lock(presenceMutex_);
    if (!changed_.empty() && !writing_) {
        writing_ = true;
        toWorkers_([this] { WriteChanged(); });
    }
}

void ClusterFanout::Refile() {
    ExpectNetworkThread();
    for (const std::string& userId : local_.OnlineUsers()) {
        Changed(userId);
    }
}

void ClusterFanout::Changed(const std::string& userId) {
    ExpectNetworkThread();
    const std::lock_guard lock(presenceMutex_);
    changed_.push_back(userId);
    if (!writing_) {
        writing_ = true;
        toWorkers_([this] { WriteChanged(); });
    }
}

void ClusterFanout::WriteChanged() {
    for (bool following = false;; following = true) {
        if (following) {
            std::this_thread::sleep_for(kGather);
        }
        std::vector<std::string> changed;
        {
            const std::lock_guard lock(presenceMutex_);
            changed.swap(changed_);
            if (changed.empty()) {
                writing_ = false;
                return;
            }
        }
        // Each user once, as they are when written, however often they came and went since.
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        // Two statements a batch, whatever its size, each naming its users as a JSON array.
        JsonArrayText cameOnline;
        JsonArrayText wentOffline;
        for (const std::string& userId : changed) {
            (local_.IsOnline(userId) ? cameOnline : wentOffline).AddText(userId);
        }
        const bool noneOnline = cameOnline.empty();
        const bool noneOffline = wentOffline.empty();
        std::string online = std::move(cameOnline).Close();
        std::string offline = std::move(wentOffline).Close();
        constexpr std::string_view kCameOnline =
            "INSERT INTO presence (user_id, process) SELECT value, ? FROM "
            "json_array_elements_text(CAST(? AS json)) ON CONFLICT DO NOTHING";
        constexpr std::string_view kWentOffline =
            "DELETE FROM presence WHERE process = ? AND user_id IN (SELECT value "
            "FROM json_array_elements_text(CAST(? AS json)))";
        try {
            if (noneOnline || noneOffline) {
                // One statement, as a transaction of its own: one exchange with the database,
                // where BEGIN and COMMIT would make three. In a burst, most batches are one way.
                store_.Run(noneOnline ? kWentOffline : kCameOnline,
                           {process_, std::move(noneOnline ? offline : online)});
            } else {
                store_.Transact([&](Transaction& transaction) {
                    transaction.Execute(kCameOnline, {process_, online});
                    transaction.Execute(kWentOffline, {process_, offline});
                });
            }
        } catch (const std::exception& error) {
            Log(fmt::format("writing who is online: {}", error.what()));
            const std::lock_guard lock(presenceMutex_);
            changed_.insert(changed_.end(), std::make_move_iterator(changed.begin()),
                            std::make_move_iterator(changed.end()));
            writing_ = false;
            return;
        }
    }
}

std::unordered_set<std::string> ClusterFanout::Online(Transaction& transaction,
                                                      const std::vector<std::string>& userIds) {
    std::unordered_set<std::string> online;
    if (userIds.empty()) {
        return online;
    }
    std::string marks = "?";
    for (size_t more = 1; more < userIds.size(); ++more) {
        marks += ", ?";
    }
    // This process's own sockets are known here at once, before or after their rows are
    // written. A process that is dead to its peers holds no sockets, even before one of them
    // drops it.
    std::vector<Value> parameters{process_, kDeadMs};
    parameters.insert(parameters.end(), userIds.begin(), userIds.end());
    for (const Row& row : transaction.Query(
             fmt::format("SELECT DISTINCT p.user_id FROM presence p JOIN server_processes s ON "
                         "s.id = p.process WHERE p.process <> ? AND s.beat_ms >= {} - ? AND "
                         "p.user_id IN ({})",
                         kDatabaseNow, marks),
             parameters)) {
        online.insert(row.Text(0));
    }
    online.merge(local_.Online(transaction, userIds));
    return online;
}

// One exchange with the database: the row takes its number once the writers' lock is held, and
// its notification carries it as lines (number, kind, target, then the message), or its number
// alone when it is too long or its target would break the lines.
void ClusterFanout::Write(Transaction& transaction, std::string_view kind,
                          const std::string& target, const std::string& message) {
    static const std::string kInsert = fmt::format(
        "INSERT INTO pushes (kind, target, message, create_ms) SELECT CAST(? AS TEXT), "
        "CAST(? AS TEXT), CAST(? AS TEXT), {} FROM (SELECT pg_advisory_xact_lock(?) OFFSET 0) AS "
        "locked RETURNING pg_notify(?, CASE WHEN octet_length(target) + octet_length(message) <= "
        "{} AND strpos(target, chr(10)) = 0 THEN concat_ws(chr(10), seq, kind, target, message) "
        "ELSE CAST(seq AS TEXT) END)",
        kDatabaseNow, kMostCarriedBytes);
    transaction.Query(kInsert,
                      {std::string(kind), target, message, kWriterLock, std::string(kChannel)});
}

void ClusterFanout::ToUsers(Transaction& transaction, Call& /*call*/,
                            const std::vector<std::string>& userIds, const std::string& message) {
    for (const std::string& userId : userIds) {
        Write(transaction, "users", userId, message);
    }
}

void ClusterFanout::ToChannel(Transaction& transaction, Call& /*call*/,
                              const std::string& channelId, const std::string& message) {
    Write(transaction, "channel", channelId, message);
}

void ClusterFanout::Evict(Transaction& transaction, Call& /*call*/, const std::string& userId,
                          const std::string& channelId) {
    Write(transaction, "evict", userId, channelId);
}

std::int64_t ClusterFanout::Position(Transaction& transaction) {
    return transaction.QueryOne("SELECT COALESCE(MAX(seq), 0) FROM pushes")->Int(0);
}

std::optional<std::vector<ClusterFanout::Push>> ClusterFanout::Carried(
    const std::vector<std::string>& notices, std::int64_t last) {
    std::vector<Push> pushes;
    for (std::string_view notice : notices) {
        // Its lines, but a notice without them: a push too long to carry, or one of a process
        // that carries none.
        std::string_view lines[3];
        for (std::string_view& line : lines) {
            const size_t end = notice.find('\n');
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            line = notice.substr(0, end);
            notice.remove_prefix(end + 1);
        }
        std::int64_t seq = 0;
        const auto [end, error] =
            std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), seq);
        if (error != std::errc{} || end != lines[0].data() + lines[0].size()) {
            return std::nullopt;
        }
        if (seq <= last) {
            continue;  // read with the rows already
        }
        // A number passed over is a push of a transaction that rolled back, or one not heard.
        if (seq != last + 1) {
            return std::nullopt;
        }
        pushes.push_back({seq, std::string(lines[1]), std::string(lines[2]), std::string(notice)});
        last = seq;
    }
    return pushes;
}

void ClusterFanout::Read(std::stop_token stop, const std::string& address, std::int64_t last) {
    const auto listening = ListenPostgres(address, std::string(kChannel));
    const auto deliver = [this](std::vector<Push> pushes) {
        toNetwork_([this, pushes = std::move(pushes)] {
            for (const Push& push : pushes) {
                Deliver(push);
            }
        });
    };
    std::chrono::steady_clock::time_point rowsRead{};
    while (!stop.stop_requested()) {
        std::vector<std::string> notices;
        try {
            // A notification that came before the listening began is made up for by the poll.
            notices = listening->Wait(kPoll);
        } catch (const std::exception& error) {
            // Reading goes on without notifications, at the pace of the poll.
            Log(fmt::format("listening for pushes: {}", error.what()));
            std::this_thread::sleep_for(kPoll);
        }
        // The rows are read when the notices cannot stand for them, and at the pace of the poll,
        // which also prunes them.
        if (std::optional<std::vector<Push>> carried =
                notices.empty() ? std::nullopt : Carried(notices, last)) {
            if (!carried->empty()) {
                last = carried->back().seq;
                deliver(*std::move(carried));
            }
            if (std::chrono::steady_clock::now() - rowsRead < kPoll) {
                continue;
            }
        }
        rowsRead = std::chrono::steady_clock::now();
        try {
            std::vector<Push> pushes;
            store_.Transact([&](Transaction& transaction) {
                pushes.clear();
                for (const Row& row : transaction.Query("SELECT seq, kind, target, message FROM "
                                                        "pushes WHERE seq > ? ORDER BY seq",
                                                        {last})) {
                    pushes.push_back({row.Int(0), row.Text(1), row.Text(2), row.Text(3)});
                }
                // Whichever process reads first prunes.
                transaction.Execute(
                    fmt::format("DELETE FROM pushes WHERE create_ms < {} - ?", kDatabaseNow),
                    {kKeptMs});
            });
            // Only a read that committed moves on: one that failed after its rows came is read
            // again, or its pushes would be passed over.
            if (!pushes.empty()) {
                last = pushes.back().seq;
                deliver(std::move(pushes));
            }
        } catch (const std::exception& error) {
            Log(fmt::format("reading pushes: {}", error.what()));
            std::this_thread::sleep_for(kPoll);
        }
    }
}

void ClusterFanout::Deliver(const Push& push) {
    ExpectNetworkThread();
    if (push.kind == "users") {
        local_.ToUsers({push.target}, push.message);
    } else if (push.kind == "channel") {
        local_.ToChannel(push.target, push.message, push.seq);
    } else if (push.kind == "evict") {
        local_.Evict(push.target, push.message, push.seq);
    }
}

}  // namespace zidu::server
