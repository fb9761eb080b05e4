/*
 * Runs a real server beside the simulation and compares the trophies on its boards with those the
 * players' results showed. The constructor starts the server and signs in a referee, whose token
 * reads the boards; SignIn then points a participant's client at that server. Each match goes
 * through BeginMatch, Step after every frame, and Verdict, which adds the match to a running total
 * and checks it. Before all that, a hook on the simulation's step waits for open backend calls and
 * renews the file through which the server follows the virtual date.
 */
#include "sim/kept_boards.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <filesystem>
#include <fstream>

#include "backend/game_backend.h"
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

struct Board {
    std::string_view name;
    // The longest of its periods; none for a board that never resets.
    std::chrono::hours longest;
};
// The spans are upper bounds: a month of 30 days also passes under 31. Zero hours makes Score skip
// the check of the period.
constexpr std::array kBoards{Board{"zidu_weekly", std::chrono::days(7)},
                             Board{"zidu_monthly", std::chrono::days(31)},
                             Board{"zidu_global", std::chrono::hours(0)}};

QStringList ServerArguments(const std::optional<PostgresDatabase>& database,
                            const QString& clockOffsetFile) {
    // Every player here comes from loopback, and a sitting outlasts the default session.
    QStringList arguments{"--max-calls-per-second", "100000",
                          "--token-lifetime-s",     "315360000",
                          "--clock-offset-file",    clockOffsetFile};
    // With no database the argument is left out, and the server uses its own store, the kSqlite
    // case.
    if (database) {
        arguments << "--database" << QString::fromStdString(database->address());
    }
    return arguments;
}

// Null while the client is not running, which AwaitAnswers takes as having no open calls.
BackendClient* BackendOf(Client& client) {
    return client.IsRunning() ? GameBackend::instance(client.engine()).client.get() : nullptr;
}

// The trophies on the result screen, once it is up.
std::optional<int> ShownTrophies(Client& client) {
    // The view need not be an ancestor of the button, so each ancestor in turn is searched for it
    // among its descendants. Without a button the loop never runs, and the answer is none.
    const QQuickItem* button = client.Find("Result.menu");
    for (const QQuickItem* item = button; item != nullptr; item = item->parentItem()) {
        if (const auto* view = item->findChild<QObject*>("Result.view")) {
            const std::string text = view->property("trophyAchievement").toString().toStdString();
            // A gain is shown with its sign, so "+30" is read as 30, while "-20" is parsed as it
            // stands.
            const auto trophies =
                FromStoredText<int>(text.starts_with('+') ? text.substr(1) : text);
            // Throws instead of returning none, which would mean that the screen is not up yet and
            // would have Step try again every frame.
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

KeptBoards::KeptBoards(Simulation& simulation, Store store) : devices_(simulation.wallClock) {
    if (store == Store::kPostgres) {
        database_.emplace();
    }
    // Writes the offset before the server starts, as the server is given the file's path on its
    // command line.
    KeepTheDevicesTime();
    server_.emplace(ServerArguments(database_, folder_.filePath("offset")));
    calls_.emplace(server_->url().port());
    const HttpAnswer judge = calls_->SignIn("zidu-sim-referee");
    token_ = judge.body.value("token", "");
    if (judge.status != 200 || token_.empty()) {
        throw std::runtime_error("the server refused the referee's sign-in: " + judge.body.dump());
    }
    // Waiting takes real time while the virtual clock stands still, so the offset is worked out
    // after it; the other way round it would already be stale.
    simulation.onStep.Subscribe(*this, [this] {
        AwaitAnswers();
        KeepTheDevicesTime();
    });
}

void KeptBoards::KeepTheDevicesTime() {
    using namespace std::chrono;
    // Positive when the devices are ahead: at 12:00:02 against a real 12:00:00 it is 2000. It
    // shrinks as real time passes, hence the renewal at each step.
    const auto offset = duration_cast<milliseconds>(devices_->now - system_clock::now());
    // Written whole before it replaces the last, as the server may read it at any moment.
    const QString file = folder_.filePath("offset");
    { std::ofstream(file.toStdString() + ".new") << offset.count(); }
    // The inner block has closed the stream by now, so the renamed file holds the whole number.
    std::filesystem::rename(file.toStdString() + ".new", file.toStdString());
}

void KeptBoards::SignIn(Participant& participant) {
    GameBackend::Options& backend = participant.client.options.backend;
    backend.autoAuthenticated = true;
    backend.backendConfig.productionBackendSetting = {.scheme = "http",
                                                      .serverAddress = "127.0.0.1",
                                                      .port = server_->url().port(),
                                                      .serverKey = "defaultkey"};
    // Only the pointer is kept, so the participant must outlive the waits in AwaitAnswers.
    signedIn_.push_back(&participant);
    // Creates the empty account that Step later looks up with at(), which throws for a participant
    // who was never signed in here.
    accounts_[participant.number];
}

// Clears only what belongs to one match; the user id and the trophies of earlier matches stay.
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
    if (const auto& session = GameBackend::instance().Session()) {
        if (account.userId.empty()) {
            // The first session fixes the player's identity. A second id would spread the trophies
            // over two owners, and Verdict reads the boards for one.
            account.userId = session->userId;
        } else if (account.userId != session->userId) {
            throw std::runtime_error(fmt::format("client {} signed in as {} after {}",
                                                 participant.number, session->userId,
                                                 account.userId));
        }
    }
    CoreContext& core = client.contexts().core;
    // Worked out once a match, in the first frame that has the end; later frames leave it alone.
    if (!account.paid && core.Has<EndMatch>()) {
        const bool won = core.Get<EndMatch>().valueWinnerTeam == core.Get<SelfPlayerTeam>().value;
        // A defeat under the trophy booster costs nothing.
        account.paid = won || !core.Has<TrophyBoosterSelected>()
                           ? LeaderboardService::instance().GetTrophyDelta(
                                 std::to_string(core.Get<SelectedMap>().value), won)
                           : 0;
    }
    // Tried every frame until the result screen is up. If the client quits before that, this stays
    // empty and Verdict falls back on the payout.
    if (!account.shown && account.paid) {
        account.shown = ShownTrophies(client);
    }
}

std::optional<std::string> KeptBoards::Verdict() {
    AwaitAnswers();
    for (auto& [number, account] : accounts_) {
        if (account.userId.empty()) {
            // Someone who never signed in has no entry to compare, which is fine only as long as
            // no match paid them.
            if (account.paid) {
                return fmt::format("client {} was paid without ever signing in", number);
            }
            continue;
        }
        // Only a result that never came leaves the payout unseen. The devices' date starts on a
        // Thursday noon, and a sitting lasts hours: its matches all fall in one period of each
        // board.
        const int due = account.trophies + account.shown.value_or(account.paid.value_or(0));
        for (const Board& board : kBoards) {
            const auto kept = Score(board.name, account.userId);
            if (const auto* problem = std::get_if<std::string>(&kept)) {
                return *problem;
            }
            if (std::get<int>(kept) != due) {
                return fmt::format("client {} has {} trophies on {} instead of {}", number,
                                   std::get<int>(kept), board.name, due);
            }
        }
        // Taken over only after the boards agreed. A second call without BeginMatch in between
        // would add the same match again.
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
        // Sleeps 50 ms at most, so that the limit above is checked even if no event ever arrives.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

std::variant<int, std::string> KeptBoards::Score(std::string_view board,
                                                 const std::string& userId) const {
    const HttpAnswer answer = calls_->Call(
        "GET", fmt::format("/v1/leaderboard/{}/owner/{}?limit=1", board, userId), nullptr, token_);
    if (answer.status != 200) {
        throw std::runtime_error(
            fmt::format("the board {} could not be read: {}", board, answer.body.dump()));
    }
    // The name must be one from kBoards, as the entry found is used without a check.
    const Board& kind = *std::ranges::find(kBoards, board, &Board::name);
    if (kind.longest.count() > 0) {
        const std::string expiry = answer.body.value("expiry_time", "");
        const QDateTime end = QDateTime::fromString(QString::fromStdString(expiry), Qt::ISODate);
        // Cut to whole seconds, the precision in which the end is compared.
        const auto now = std::chrono::floor<std::chrono::seconds>(devices_->now);
        const std::chrono::sys_seconds ends{std::chrono::seconds(end.toSecsSinceEpoch())};
        // For the weekly board an end three days ahead passes; one eight days ahead, one already
        // reached or a missing date does not. This catches a server that does not follow the
        // devices' clock.
        if (!end.isValid() || ends <= now || ends > now + kind.longest) {
            return fmt::format(
                "the server's period of {} ends at \"{}\", not soon after the devices' {}", board,
                expiry,
                QDateTime::fromSecsSinceEpoch(now.time_since_epoch().count(), Qt::UTC)
                    .toString(Qt::ISODate)
                    .toStdString());
        }
    }
    for (const auto& record : answer.body.value("records", nlohmann::json::array())) {
        if (record.value("owner_id", "") == userId) {
            return std::stoi(record.value("score", "0"));
        }
    }
    // A player without a record counts as having 0, which agrees with a total that is still 0.
    return 0;
}

}  // namespace zidu::sim
