// The trophy boards on our real server: a period's listing, an entry's tooltip, the report popup,
// the all-time board, and an ended period's prize.
#include <QTemporaryDir>
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/dovrek_nakama_service.h"
#include "screens/online.h"
#include "screens/visits.h"
#include "shell/components/leaderboards.h"
#include "social/boards/leaderboard_service.h"
#include "support/harness/backend_calls.h"

namespace zidu::screens {
namespace {

using nlohmann::json;

// The server's three boards and five players already on them, whose clock moves with the
// devices'.
struct BoardsWorld {
    explicit BoardsWorld(Visit& visit) {
        visit.simulation.wallClock->now =
            std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
        const json boards = {{"zidu_weekly", {{"operator", "incr"}, {"reset", "weekly"}}},
                             {"zidu_monthly", {{"operator", "incr"}, {"reset", "monthly"}}},
                             {"zidu_global", {{"operator", "set"}, {"reset", "never"}}}};
        std::ofstream(folder.filePath("title.json").toStdString()) << json{
            {"Leaderboards", boards.dump()},
            {"OnlineGame", R"({"isEnable": true, "version": ""})"}}.dump();
        server.emplace(QStringList{"--title-data", folder.filePath("title.json"),
                                   "--token-lifetime-s", "315360000", "--max-calls-per-second",
                                   "100000", "--clock-offset-file", folder.filePath("offset")});
        for (int i = 1; i <= 5; ++i) {
            Client& other = visit.simulation.AddClient();
            SignIn(visit, other, *server);
            Submit(visit, other, 10 * i);
        }
    }

    // Ends the periods that `hours` pass over, on the server as on the devices.
    void MoveClock(Visit& visit, int hours) {
        std::ofstream(folder.filePath("offset").toStdString()) << std::int64_t{hours} * 3600 * 1000;
        visit.simulation.wallClock->Advance(std::chrono::hours(hours));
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
        const auto& backend = DovrekNakamaService::instance(client.engine());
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
                     world.MoveClock(visit, 24 * 8);
                     SignIn(visit, visit.player, *world.server);
                     RunOnline(
                         visit, [&] { return visit.player.Shows("LeaderboardReward.claim"); },
                         "The period's prize was not offered");
                     visit.Wait(1.5s);
                 }},
            }};
}

}  // namespace zidu::screens
