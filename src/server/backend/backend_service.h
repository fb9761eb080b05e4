#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/backend/accounts/new_accounts.h"
#include "server/backend/accounts/tokens.h"
#include "server/backend/backend_limits.h"
#include "server/backend/boards/boards.h"
#include "server/backend/call.h"
#include "server/backend/functions/statistics_reads.h"
#include "server/backend/functions/title_data.h"
#include "server/backend/purchases/receipts.h"
#include "server/backend/realtime/cluster_fanout.h"
#include "server/backend/realtime/realtime.h"
#include "server/backend/router.h"
#include "server/store/store.h"

namespace zidu::server {

// The backend without sockets or threads of its own: it is given a way to run work away from the
// network thread and a way back, so tests can run it inline.
class BackendService {
public:
    using Job = std::function<void()>;
    using Runner = std::function<void(Job)>;
    // Milliseconds since the Unix epoch.
    using Clock = std::function<std::int64_t()>;

    BackendService(const BackendSettings& settings, std::unique_ptr<Store> store, Clock clock,
                   Runner toWorkers, Runner toNetwork);

    // Once `toNetwork` can take jobs: pushes of other processes are read from then on. On
    // PostgreSQL, `processId` is this process's row among those that share the database, under
    // which its sockets are filed; on SQLite, empty.
    void Start(std::string processId);
    // On PostgreSQL, once this process finds that the others took it for dead: its sockets are
    // filed again. Network thread.
    void Refile();
    // Network thread. `reply` is called once, on the network thread.
    void Handle(HttpRequest request, std::function<void(HttpResponse)> reply, Time now);
    // Before the network thread's context goes: nothing is posted to it afterwards.
    void Stop();
    // Checks the database now and then, and deletes old analytics, away from this thread; pings
    // and closes silent sockets. Network thread.
    void Tick(Time now);
    // As of the last check.
    bool DatabaseAnswers() const { return databaseAnswers_; }

    // Whether `path` is the backend's, so the network layer reads a body for it.
    static bool Serves(std::string_view path);

    // The user of a session token, or none.
    std::optional<std::string> UserOf(std::string_view token) const;
    std::int64_t NowMs() const { return clock_(); }

    Realtime& realtime() { return realtime_; }
    Store& store() { return *store_; }
    const BackendLimits& limits() const { return settings_.limits; }

private:
    // Runs the call on a worker, and answers and pushes on the network thread. `name` is the
    // route's pattern or kind, for the log: never what the caller sent.
    void Dispatch(std::string_view name, Answering answer, std::shared_ptr<Call> call,
                  std::function<void(HttpResponse)> reply);
    HttpResponse Run(std::string_view name, Answering answer, Call& call);
    // A route that begins on the network thread: its work queued, its answer posted back by
    // whoever ends it.
    void Begin(const Route* route, std::shared_ptr<Call> call,
               std::function<void(HttpResponse)> reply);
    // Runs the route and gives the call's finish its answer, unless the route took the finish to
    // answer later.
    void Settle(Answering answer, Call& call);
    // How a call that was not answered at once is answered, from any thread.
    Finish Finisher(std::string_view name, std::shared_ptr<Call> call,
                    std::function<void(HttpResponse)> reply);
    // The answer's text from `answer`, or the refusal that it throws.
    template <class Answer>
    HttpResponse Guarded(std::string_view name, Call& call, const Answer& answer);
    // On the network thread: the answer, then the pushes that wait for it.
    void Post(std::shared_ptr<Call> call, std::function<void(HttpResponse)> reply,
              HttpResponse response);

    // Answers that wait for the network thread. Those that come while one job for them waits,
    // from a batch of writes for instance, go with it.
    struct Answer {
        std::shared_ptr<Call> call;
        std::function<void(HttpResponse)> reply;
        HttpResponse response;
    };
    using Answers = std::vector<Answer>;

    const BackendSettings settings_;
    const std::unique_ptr<Store> store_;
    const Clock clock_;
    const Runner toWorkers_;
    const Runner toNetwork_;
    const Tokens tokens_;
    const Receipts receipts_;
    const TitleData titleData_;
    Boards boards_;
    Realtime realtime_;
    // With PostgreSQL, other processes may hold the sockets that a push is for.
    std::unique_ptr<ClusterFanout> cluster_;
    NewAccounts newAccounts_;
    StatisticsReads statisticsReads_;
    Backend backend_;
    std::unordered_map<std::string, Allowance> allowances_;  // by address
    std::atomic<bool> databaseAnswers_ = true;               // it did when it was opened
    std::atomic<bool> checking_ = false;
    Time lastCheck_{};
    std::mutex answering_;
    // Those of the job that waits, which owns them: a job that never runs, as the network thread
    // stops, takes them with it.
    Answers* waitingAnswers_ = nullptr;
};

}  // namespace zidu::server
