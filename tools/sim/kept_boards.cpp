#include "sim/kept_boards.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "backend/dovrek_nakama_service.h"
#include "shell/components/boosters.h"
#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/stored_text.h"
#include "social/boards/leaderboard_service.h"
#include "support/harness/patience.h"
#include "support/harness/simulation.h"

namespace zidu::sim {
namespace {

constexpr std::array kBoards{"zidu_weekly", "zidu_monthly", "zidu_global"};

QStringList ServerArguments(const std::optional<PostgresDatabase>& database) {
    // Every player here comes from loopback, and a sitting outlasts the default session.
    QStringList arguments{"--max-calls-per-second", "100000", "--token-lifetime-s", "315360000"};
    if (database) {
        arguments << "--database" << QString::fromStdString(database->address());
    }
    return arguments;
}

BackendClient* BackendOf(Client& client) {
    return client.IsRunning() ? DovrekNakamaService::instance(client.engine()).Client.get()
                              : nullptr;
}

// The trophies on the result screen, once it is up.
std::optional<int> ShownTrophies(Client& client) {
    const QQuickItem* button = client.Find("Result.menu");
    for (const QQuickItem* item = button; item != nullptr; item = item->parentItem()) {
        if (const auto* view = item->findChild<QObject*>("Result.view")) {
            const std::string text = view->property("trophyAchievement").toString().toStdString();
            const auto trophies =
                FromStoredText<int>(text.starts_with('+') ? text.substr(1) : text);
            if (!trophies) {
                throw std::runtime_error(fmt::format("the result shows \"{}\" trophies", text));
            }
            return trophies;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeptBoards::Store> KeptBoards::StoreNamed(std::string_view name) {
    if (name == "sqlite") {
        return Store::kSqlite;
    }
    if (name == "postgresql") {
        return Store::kPostgres;
    }
    return std::nullopt;
}

KeptBoards::KeptBoards(Simulation& simulation, Store store) {
    if (store == Store::kPostgres) {
        database_.emplace();
    }
    server_.emplace(ServerArguments(database_));
    calls_.emplace(server_->url().port());
    const HttpAnswer judge = calls_->SignIn("zidu-sim-referee");
    token_ = judge.body.value("token", "");
    if (judge.status != 200 || token_.empty()) {
        throw std::runtime_error("the server refused the referee's sign-in: " + judge.body.dump());
    }
    simulation.onStep.Subscribe(*this, [this] { AwaitAnswers(); });
}

void KeptBoards::SignIn(Participant& participant) {
    DovrekNakamaService::Options& backend = participant.client.options.backend;
    backend.autoAuthenticated = true;
    backend.nakamaConfig.ProductionNakamaSetting = {.scheme = "http",
                                                    .serverAddress = "127.0.0.1",
                                                    .port = server_->url().port(),
                                                    .serverKey = "defaultkey"};
    signedIn_.push_back(&participant);
    accounts_[participant.number];
}

void KeptBoards::BeginMatch() {
    for (auto& [number, account] : accounts_) {
        account.shown.reset();
        account.paid.reset();
    }
}

void KeptBoards::Step(Participant& participant) {
    Client& client = participant.client;
    if (!client.IsRunning()) {
        return;
    }
    Account& account = accounts_.at(participant.number);
    const Engine::Scope scope(client.engine());
    if (const auto& session = DovrekNakamaService::instance().Session()) {
        if (account.userId.empty()) {
            account.userId = session->userId;
        } else if (account.userId != session->userId) {
            throw std::runtime_error(fmt::format("client {} signed in as {} after {}",
                                                 participant.number, session->userId,
                                                 account.userId));
        }
    }
    CoreContext& core = client.contexts().core;
    if (!account.paid && core.Has<EndMatch>()) {
        const bool won = core.Get<EndMatch>().value_winnerTeam == core.Get<SelfPlayerTeam>().value;
        // A defeat under the trophy booster costs nothing.
        account.paid = won || !core.Has<TrophyBoosterSelected>()
                           ? LeaderboardService::instance().GetTrophyDelta(
                                 std::to_string(core.Get<SelectedMap>().Value), won)
                           : 0;
    }
    if (!account.shown && account.paid) {
        account.shown = ShownTrophies(client);
    }
}

std::optional<std::string> KeptBoards::Verdict() {
    AwaitAnswers();
    for (auto& [number, account] : accounts_) {
        if (account.userId.empty()) {
            if (account.paid) {
                return fmt::format("client {} was paid without ever signing in", number);
            }
            continue;
        }
        // Only a result that never came leaves the payout unseen.
        const int due = account.trophies + account.shown.value_or(account.paid.value_or(0));
        for (const std::string_view board : kBoards) {
            const int kept = Score(board, account.userId);
            if (kept != due) {
                return fmt::format("client {} has {} trophies on {} instead of {}", number, kept,
                                   board, due);
            }
        }
        account.trophies = due;
    }
    return std::nullopt;
}

// The calls of the frame before have all been answered by the time the next one starts.
void KeptBoards::AwaitAnswers() {
    QCoreApplication::processEvents();
    const QDeadlineTimer limit(kPatience);
    for (;;) {
        const bool waiting = std::ranges::any_of(signedIn_, [](Participant* participant) {
            const BackendClient* backend = BackendOf(participant->client);
            return backend != nullptr && backend->Unanswered() > 0;
        });
        if (!waiting) {
            return;
        }
        if (limit.hasExpired()) {
            throw std::runtime_error("the backend did not answer. " + server_->Log());
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

int KeptBoards::Score(std::string_view board, const std::string& userId) const {
    const HttpAnswer answer = calls_->Call(
        "GET", fmt::format("/v1/leaderboard/{}/owner/{}?limit=1", board, userId), nullptr, token_);
    if (answer.status != 200) {
        throw std::runtime_error(
            fmt::format("the board {} could not be read: {}", board, answer.body.dump()));
    }
    for (const auto& record : answer.body.value("records", nlohmann::json::array())) {
        if (record.value("owner_id", "") == userId) {
            return std::stoi(record.value("score", "0"));
        }
    }
    return 0;
}

}  // namespace zidu::sim
