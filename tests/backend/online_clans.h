#pragma once

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "backend/game_backend.h"
#include "shell/services/accounts.h"
#include "shell/services/boards.h"
#include "shell/services/clans.h"
#include "shell/services/economy_services.h"
#include "social/clans/clan_creation.h"
#include "support/harness/online_setup.h"
#include "support/harness/patience.h"
#include "support/harness/server_process.h"
#include "support/match_flow_test.h"

namespace zidu {

inline GameBackend& Backend(Client& client) { return GameBackend::instance(client.engine()); }

// Devices signed in to the real server, for the clans. The server answers in real time, so the
// frames run Qt's event loop between them.
class OnlineClansTest : public MatchFlowTest {
protected:
    OnlineClansTest() {
        simulation.wallClock->now =
            std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
        server.emplace(QStringList{"--max-calls-per-second", "100000"});
    }

    void SignIn(Client& client) {
        SignInTo(client, server->url());
        client.IsRunning() ? client.Relaunch() : client.Launch();
        ASSERT_TRUE(RunOnline([&] {
            const auto& socket = Backend(client).socket;
            return client.IsRunning() && socket && socket->IsOpen();
        })) << server->Log();
    }

    // Runs a task on the client's engine to its end; false when it failed or never ended.
    template <class MakeTask>
    [[nodiscard]] bool Await(Client& client, MakeTask make) {
        const auto outcome = std::make_shared<std::optional<bool>>();
        {
            const Engine::Scope scope(client.engine());
            client.engine().detached.Run(
                [](MakeTask make, std::shared_ptr<std::optional<bool>> outcome) -> Task {
                    try {
                        co_await make();
                        *outcome = true;
                    } catch (const std::exception&) {
                        *outcome = false;
                    }
                }(std::move(make), outcome));
        }
        return RunOnline([&] { return outcome->has_value(); }) && **outcome;
    }

    // The client's own service of a subject.
    template <class Interface>
    static Interface& ServiceOf(Client& client) {
        const Engine::Scope scope(client.engine());
        return Service<Interface>();
    }

    // Writes the player's score on a board, as the end of a match does; false when it failed.
    [[nodiscard]] bool WriteBoard(Client& client, const std::string& board, int score) {
        BackendOutcome<int> written;
        return Await(client,
                     [&] { return ServiceOf<IBoards>(client).Write(board, score, written); }) &&
               written;
    }

    // A player's avatar URL, which holds the profile, as the client reads it.
    [[nodiscard]] bool ReadAvatarUrl(Client& client, const std::string& userId,
                                     std::optional<std::string>& url) {
        BackendOutcome<std::optional<std::string>> read;
        const bool ended =
            Await(client, [&] { return ServiceOf<IAccounts>(client).AvatarUrl(userId, read); });
        url = read.value;
        return ended && read;
    }

    // What a clan call of the client gives, once it has ended.
    template <class Answer, class Ask>
    BackendOutcome<Answer> Asked(Client& client, Ask ask) {
        BackendOutcome<Answer> outcome;
        EXPECT_TRUE(Await(client, [&] { return ask(ServiceOf<IClans>(client), outcome); }));
        return outcome;
    }

    // Creates a clan of `founder`'s and gives its id, or "" when none was made.
    std::string Found(Client& founder, const NewClan& clan) {
        const auto made = Asked<api::Group>(
            founder, [&](IClans& clans, auto& outcome) { return clans.Create(clan, outcome); });
        EXPECT_TRUE(made) << made.error->message;
        return made.value.id;
    }
    std::string Found(Client& founder, const std::string& name, bool open = true,
                      const std::string& metadata = "{}") {
        return Found(founder, {.name = name,
                               .description = "Ours",
                               .open = open,
                               .badge = "2",
                               .province = "05",
                               .metadata = metadata});
    }

    // Whether the server took the client's join, leave or leader's step.
    bool Joined(Client& client, const std::string& clan) {
        return static_cast<bool>(Asked<api::Nothing>(
            client, [&](IClans& clans, auto& outcome) { return clans.Join(clan, outcome); }));
    }
    bool Left(Client& client, const std::string& clan) {
        return static_cast<bool>(Asked<api::Nothing>(
            client, [&](IClans& clans, auto& outcome) { return clans.Leave(clan, outcome); }));
    }
    bool Stepped(Client& client, const std::string& clan, MemberStep step,
                 const std::string& userId) {
        return static_cast<bool>(Asked<api::Nothing>(client, [&](IClans& clans, auto& outcome) {
            return clans.Step(clan, step, userId, outcome);
        }));
    }

    std::int64_t Coins(Client& client) {
        const Engine::Scope scope(client.engine());
        return EconomyServices::CurrencyService().GetCurrencyBalance("coin");
    }

    std::optional<ServerProcess> server;
};

}  // namespace zidu
