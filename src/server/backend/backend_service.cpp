#include "server/backend/backend_service.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "server/backend/analytics/analytics.h"
#include "server/net/network_thread.h"
#include "server/net/server_log.h"

namespace zidu::server {
namespace {

constexpr Time kCheckInterval{1};

// Allowances of addresses that have been quiet this long are forgotten.
constexpr size_t kMaxAllowances = 100'000;

}  // namespace

BackendService::BackendService(const BackendSettings& settings, std::unique_ptr<Store> store,
                               Clock clock, Runner toWorkers, Runner toNetwork)
    : settings_(settings),
      store_(std::move(store)),
      clock_(std::move(clock)),
      toWorkers_(std::move(toWorkers)),
      toNetwork_(std::move(toNetwork)),
      tokens_(Tokens::FromKeyFile(
          settings.sessionKeyFile.empty()
              ? (std::filesystem::path(settings.dataFolder) / "session-key").string()
              : settings.sessionKeyFile)),
      receipts_(Receipts::FromKeyFile(
          settings.receiptKeyFile.empty()
              ? (std::filesystem::path(settings.dataFolder) / "receipt-key").string()
              : settings.receiptKeyFile)),
      titleData_(TitleData::FromFile(settings.titleDataFile)),
      boards_(titleData_, toWorkers_),
      realtime_(settings.limits),
      cluster_(store_->SharedByProcesses()
                   ? std::make_unique<ClusterFanout>(*store_, settings.database, realtime_,
                                                     toNetwork_, toWorkers_)
                   : nullptr),
      newAccounts_(*store_, toWorkers_),
      statisticsReads_(*store_, toWorkers_),
      backend_{*store_,         tokens_,   settings_,
               titleData_,      realtime_, cluster_ ? static_cast<Fanout&>(*cluster_) : realtime_,
               boards_,         receipts_, newAccounts_,
               statisticsReads_} {
    // The game's `publicKey` setting must hold this to accept the store's receipts. A game on
    // the same computer reads it from the file.
    Log(fmt::format("Store receipts are signed by the public key {}", receipts_.publicKey()));
    std::ofstream(std::filesystem::path(settings.dataFolder) / "receipt-key.pub")
        << receipts_.publicKey() << '\n';
    boards_.Load(*store_);
    boards_.Listen(*store_, settings.database);
    for (const SocketRoute& route : SocketRoutes()) {
        realtime_.On(std::string(route.kind), [this, name = route.kind, answer = route.answer](
                                                  SocketRef socket, const std::string& userId,
                                                  std::string body, Realtime::Reply reply) {
            auto call = std::make_shared<Call>(
                Call{.request = {.body = std::move(body)}, .userId = userId, .socket = socket});
            Dispatch(name, answer, call, std::move(reply));
        });
    }
}

void BackendService::Start(std::string processId) {
    if (cluster_) {
        cluster_->Start(std::move(processId));
    }
}

void BackendService::Refile() {
    ExpectNetworkThread();
    if (cluster_) {
        cluster_->Refile();
    }
}

void BackendService::Stop() {
    boards_.Stop();
    if (cluster_) {
        cluster_->Stop();
    }
}

void BackendService::Tick(Time now) {
    ExpectNetworkThread();
    realtime_.Tick(now);
    if (now - lastCheck_ < kCheckInterval || checking_.exchange(true)) {
        return;
    }
    lastCheck_ = now;
    toWorkers_([this] {
        databaseAnswers_ = store_->Answers();
        if (cluster_) {
            cluster_->Retry();
        }
        try {
            constexpr std::int64_t kMsAnHour = 3'600'000;
            if (databaseAnswers_) {
                DeleteOldAnalytics(*store_, clock_() - settings_.limits.analyticsHours * kMsAnHour);
            }
        } catch (const std::exception& error) {
            Log(fmt::format("deleting old analytics failed: {}", error.what()));
        }
        checking_ = false;
    });
}

bool BackendService::Serves(std::string_view path) { return path.starts_with(api::kPrefix); }

std::optional<std::string> BackendService::UserOf(std::string_view token) const {
    return tokens_.Check(token, clock_() / 1000);
}

void BackendService::Handle(HttpRequest request, std::function<void(HttpResponse)> reply,
                            Time now) {
    ExpectNetworkThread();
    // Views of the connection's request, which the call must not outlive.
    const std::string_view path = std::exchange(request.path, {});
    const std::string_view authorization = std::exchange(request.authorization, {});
    // Made in place: a call's request is constant, so a call moved in would copy it.
    auto call = std::make_shared<Call>(std::move(request));
    bool pathKnown = false;
    const Route* route = FindRoute(call->request.method, path, call->captures, pathKnown);
    if (!route) {
        reply(pathKnown ? ErrorResponse(api::Code::kInvalidArgument, "Method not allowed here")
                        : ErrorResponse(api::Code::kNotFound, "No such call"));
        return;
    }
    if (allowances_.size() > kMaxAllowances) {
        allowances_.clear();
    }
    if (!allowances_[call->request.address].Spend(1, settings_.limits.callsPerSecond, now)) {
        reply(ErrorResponse(api::Code::kResourceExhausted, "Too many calls; try again later"));
        return;
    }
    if (route->needsSession) {
        // Checking a token costs a hash, not a database.
        auto user = UserOf(BearerToken(authorization));
        if (!user) {
            reply(ErrorResponse(api::Code::kUnauthenticated,
                                "Sign in first: the session is not valid"));
            return;
        }
        call->userId = std::move(*user);
    }
    if (route->beginsOnNetwork && route->beginsOnNetwork(*call)) {
        Begin(route, call, std::move(reply));
        return;
    }
    if (route->usesStore && !route->usesStore(backend_, *call)) {
        reply(Run(route->pattern, route->answer, *call));
        for (auto& then : call->then) {
            then();
        }
        return;
    }
    Dispatch(route->pattern, route->answer, call, std::move(reply));
}

void BackendService::Dispatch(std::string_view name, Answering answer, std::shared_ptr<Call> call,
                              std::function<void(HttpResponse)> reply) {
    toWorkers_([this, name, answer, call, reply = std::move(reply)]() mutable {
        // The reply holds the caller's connection, which only the network thread may let go of. It
        // goes with the finish alone: a route that answers later may have been answered, and its
        // connection closed, before this worker is done with the call.
        call->finish = Finisher(name, call, std::move(reply));
        call->nowMs = clock_();
        Settle(answer, *call);
    });
}

// Begun here and finished on the worker that ends its work, which posts the answer back.
void BackendService::Begin(const Route* route, std::shared_ptr<Call> call,
                           std::function<void(HttpResponse)> reply) {
    call->nowMs = clock_();
    call->finish = Finisher(route->pattern, call, std::move(reply));
    Settle(route->answer, *call);
}

void BackendService::Settle(Answering answer, Call& call) {
    std::exception_ptr error;
    std::string text;
    try {
        text = answer(backend_, call);
    } catch (...) {
        error = std::current_exception();
    }
    // Unless the route took it to answer later. The finish held the call.
    if (Finish finish = std::exchange(call.finish, nullptr)) {
        finish(error, std::move(text));
    }
}

Finish BackendService::Finisher(std::string_view name, std::shared_ptr<Call> call,
                                std::function<void(HttpResponse)> reply) {
    // Called once, so it hands on what it holds.
    return [this, name, call = std::move(call), reply = std::move(reply)](
               std::exception_ptr error, std::string answer) mutable {
        HttpResponse response = Guarded(name, *call, [&] {
            if (error) {
                std::rethrow_exception(error);
            }
            return std::move(answer);
        });
        Post(std::move(call), std::move(reply), std::move(response));
    };
}

void BackendService::Post(std::shared_ptr<Call> call, std::function<void(HttpResponse)> reply,
                          HttpResponse response) {
    Answer answer{std::move(call), std::move(reply), std::move(response)};
    std::shared_ptr<Answers> answers;
    {
        const std::lock_guard lock(answering_);
        if (waitingAnswers_) {
            waitingAnswers_->push_back(std::move(answer));
            return;
        }
        // Grown as answers join it: most jobs carry one, and a room for a batch's sixteen would
        // be a block too large for the thread's cache of freed blocks, taken from the heap under
        // its lock here and given back to it under that lock on the network thread.
        answers = std::make_shared<Answers>();
        answers->push_back(std::move(answer));
        waitingAnswers_ = answers.get();
    }
    toNetwork_([this, answers = std::move(answers)] {
        ExpectNetworkThread();
        {
            const std::lock_guard lock(answering_);
            waitingAnswers_ = nullptr;
        }
        for (Answer& answer : *answers) {
            answer.reply(std::move(answer.response));
            for (auto& then : answer.call->then) {
                then();
            }
        }
    });
}

HttpResponse BackendService::Run(std::string_view name, Answering answer, Call& call) {
    call.nowMs = clock_();
    return Guarded(name, call, [&] { return answer(backend_, call); });
}

template <class Answer>
HttpResponse BackendService::Guarded(std::string_view name, Call& call, const Answer& answer) try {
    return {200, answer()};
} catch (const ApiError& error) {
    call.then.clear();
    return ErrorResponse(error.code, error.what());
} catch (const Conflict&) {
    call.then.clear();
    return ErrorResponse(api::Code::kAlreadyExists, "It exists already");
} catch (const Gone&) {
    call.then.clear();
    return ErrorResponse(api::Code::kNotFound, "What it refers to is gone");
} catch (const Unavailable& error) {
    call.then.clear();
    Log(fmt::format("the database does not answer: {}", error.what()));
    return ErrorResponse(api::Code::kUnavailable, "The database does not answer; try again later");
} catch (const std::exception& error) {
    call.then.clear();
    Log(fmt::format("{} failed: {}", name, error.what()));
    return ErrorResponse(api::Code::kInternal, "The server failed");
}

}  // namespace zidu::server
