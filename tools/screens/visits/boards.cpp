// The trophy boards on our real server: a period's listing, an entry's tooltip, the report popup,
// the all-time board, and an ended period's prize.
#include <QTemporaryDir>

#include "backend/game_backend.h"
#include "protocol/backend/calls.h"
#include "protocol/backend/json.h"
#include "screens/online.h"
#include "screens/visits.h"
#include "shell/components/leaderboards.h"
#include "shell/config/leaderboard_config.h"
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

    // Submits as the end of a match does, and waits until every board holds it: a shot of a board
    // that the write has not reached yet would leave the player out of its listing.
    void Submit(Visit& visit, Client& client, int trophies) {
        GameBackend& backend = GameBackend::instance(client.engine());
        std::vector<api::ListBoardRecordsAroundOwner> reads;
        {
            const Engine::Scope scope(client.engine());
            for (const auto board :
                 {LeaderboardNames::weekly, LeaderboardNames::monthly, LeaderboardNames::global}) {
                LeaderboardService::instance(client.engine()).UpdateLeaderboard(board, trophies);
                reads.push_back({.boardId = backend.PrefixGameId(NameOf(board)),
                                 .ownerId = backend.UserId(),
                                 .limit = 1});
            }
        }
        const BackendCalls calls(server->url().port());
        const auto holds = [&](const api::ListBoardRecordsAroundOwner& read) {
            const HttpAnswer answer =
                calls.Call(std::string(api::NameOf(read.kCall.method)), api::TargetOf(read),
                           nullptr, backend.Session()->token);
            return answer.status == 200 &&
                   !api::Decode<api::BoardListing>(answer.body).records.value.empty();
        };
        RunOnline(
            visit, [&] { return std::ranges::all_of(reads, holds); },
            "A score did not reach the boards");
    }

    QTemporaryDir folder;
    // Ends the periods that it passes over, on the server as on the devices.
    ServerClock clock;
    std::optional<ServerProcess> server;
};

// Runs until the board's own row, `row`, holds the player's record, and lets it settle.
void AwaitOwnRecord(Visit& visit, const QString& row, const char* failure) {
    RunOnline(
        visit, [&] { return visit.player.Item(row).property("hasRecord").toBool(); }, failure);
    visit.Wait(1s);
}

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
                     AwaitOwnRecord(visit, "Leaderboard.weekly.own", "The own record did not come");
                 }},
                TapTo("leaderboard_tooltip", "Leaderboard.weekly.first", 0.3s),
                TapTo("leaderboard_report", "LeaderboardEntry.report", 0.5s),
                {"leaderboard_global",
                 [](Visit& visit) {
                     visit.player.PressBack();
                     visit.Tap("Leaderboard.tabs.2");
                     AwaitOwnRecord(visit, "Leaderboard.global.own",
                                    "The all-time board did not come");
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
