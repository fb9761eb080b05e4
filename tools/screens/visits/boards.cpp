// The trophy boards on our real server: a period's listing, an entry's tooltip, the report popup,
// the all-time board, and an ended period's prize.
#include <QTemporaryDir>

#include "backend/game_backend.h"
#include "screens/online.h"
#include "screens/visits.h"
#include "shell/components/leaderboards.h"
#include "social/boards/leaderboard_service.h"
#include "support/harness/backend_calls.h"
#include "support/harness/server_clock.h"

namespace zidu::screens {
namespace {

// The server's three boards and five players already on them, whose clock moves with the
// devices'.
struct BoardsWorld {
    explicit BoardsWorld(Visit& visit) : clock(visit.simulation.wallClock) {
        server.emplace(BoardsServerArguments(folder) + clock.Arguments());
        for (int i = 1; i <= 5; ++i) {
            Client& other = visit.simulation.AddClient();
            SignIn(visit, other, *server);
            Submit(visit, other, 10 * i);
        }
    }

    // Submits as the end of a match does, and waits until the weekly board holds it.
    void Submit(Visit& visit, Client& client, int trophies) {
        {
            const Engine::Scope scope(client.engine());
            for (const auto board :
                 {LeaderboardNames::weekly, LeaderboardNames::monthly, LeaderboardNames::global}) {
                LeaderboardService::instance(client.engine()).UpdateLeaderboard(board, trophies);
            }
        }
        const auto& backend = GameBackend::instance(client.engine());
        const BackendCalls calls(server->url().port());
        RunOnline(
            visit,
            [&] {
                const HttpAnswer answer = calls.Call(
                    "GET", "/v1/leaderboard/zidu_weekly/owner/" + backend.UserId() + "?limit=1",
                    nullptr, backend.Session()->token);
                return answer.status == 200 && !answer.body["records"].empty();
            },
            "A score did not reach the board");
    }

    QTemporaryDir folder;
    // Ends the periods that it passes over, on the server as on the devices.
    ServerClock clock;
    std::optional<ServerProcess> server;
};

}  // namespace

VisitKind BoardsVisit() {
    return {"boards",
            {
                {"leaderboard",
                 [](Visit& visit) {
                     BoardsWorld& world = visit.Held<BoardsWorld>();
                     SignIn(visit, visit.player, *world.server);
                     visit.ChooseLanguage();
                     world.Submit(visit, visit.player, 15);
                     visit.Tap("TabBar.leaderboard");
                     RunOnline(
                         visit,
                         [&] {
                             return visit.player.Item("Leaderboard.weekly.own")
                                 .property("hasRecord")
                                 .toBool();
                         },
                         "The own record did not come");
                     visit.Wait(1s);
                 }},
                TapTo("leaderboard_tooltip", "Leaderboard.weekly.first", 0.3s),
                TapTo("leaderboard_report", "LeaderboardEntry.report", 0.5s),
                {"leaderboard_global",
                 [](Visit& visit) {
                     visit.player.PressBack();
                     visit.Tap("Leaderboard.tabs.2");
                     RunOnline(
                         visit,
                         [&] {
                             return visit.player.Item("Leaderboard.global.own")
                                 .property("hasRecord")
                                 .toBool();
                         },
                         "The all-time board did not come");
                     visit.Wait(1s);
                 }},
                // The start after a week that ended pays its prize.
                {"leaderboard_prize",
                 [](Visit& visit) {
                     BoardsWorld& world = visit.Held<BoardsWorld>();
                     world.clock.Advance(24 * 8);
                     SignIn(visit, visit.player, *world.server);
                     RunOnline(
                         visit, [&] { return visit.player.Shows("LeaderboardReward.claim"); },
                         "The period's prize was not offered");
                     visit.Wait(1.5s);
                 }},
            }};
}

}  // namespace zidu::screens
