#include <fmt/chrono.h>
#include <gmock/gmock.h>

#include <thread>

#include "backend/game_backend.h"
#include "platform/ui/localization.h"
#include "platform/ui/stage.h"
#include "platform/ui/view_host.h"
#include "shell/components/leaderboards.h"
#include "shell/components/profile.h"
#include "shell/local_settings.h"
#include "shell/services/economy_services.h"
#include "social/boards/leaderboard_service.h"
#include "social/boards/leaderboard_views.h"
#include "support/backend_fakes.h"
#include "support/harness/backend_calls.h"
#include "support/harness/online_setup.h"
#include "support/harness/patience.h"
#include "support/harness/server_clock.h"
#include "support/harness/server_process.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

using nlohmann::json;
using namespace std::string_literals;

// The boards' page on one device, whose boards are kept in memory: what it makes of a listing.
class BoardsPageTest : public GameTest {
protected:
    BoardsPageTest() {
        player.options.boards = boards;
        player.options.accounts = std::make_shared<FakeAccounts>();
    }
    // Lists the current period of every board: the scores given, from the top, the player's
    // among them, ending a week from now.
    void List(const std::vector<std::pair<std::string, int>>& scores) {
        const std::string end = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                                            std::chrono::floor<std::chrono::seconds>(
                                                simulation.wallClock->now + std::chrono::days(7)));
        for (const char* board : {"weekly", "monthly", "global"}) {
            BoardRecordList& listing = boards->listings[{board, 0}];
            listing = {.expiryTime = end};
            for (size_t rank = 0; rank < scores.size(); ++rank) {
                listing.records.push_back(std::make_shared<const BoardRecord>(
                    BoardRecord{.leaderboardId = board,
                                .ownerId = scores[rank].first,
                                .score = std::to_string(scores[rank].second),
                                .rank = std::to_string(rank + 1),
                                .expiryTime = end}));
            }
        }
    }

    // Lists, on every board, a period without records that ends at `end`, read at the server's
    // `now`.
    void Period(UtcTime end, UtcTime now) {
        using namespace std::chrono;
        for (const char* board : {"weekly", "monthly", "global"}) {
            boards->listings[{board, 0}] = {
                .expiryTime = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", floor<seconds>(end)),
                .serverTimeMs = duration_cast<milliseconds>(now.time_since_epoch()).count()};
        }
    }
    // Lists every board again, past the cooldown.
    void Refresh() {
        simulation.Wait(61s);
        {
            const Engine::Scope scope(player.engine());
            LeaderboardService::instance().RequestLeaderboards();
        }
        simulation.Wait(1s);
    }
    // A property of a place of the weekly board's page: "own", "first", "second" or "third".
    std::string Weekly(const std::string& place, const char* property) {
        return player.Item(QString::fromStdString("Leaderboard.weekly." + place))
            .property(property)
            .toString()
            .toStdString();
    }
    std::string WeeklyCountdown() {
        return player.Item("Leaderboard.weekly.countdown")
            .property("text")
            .toString()
            .toStdString();
    }

    std::shared_ptr<FakeBoards> boards = std::make_shared<FakeBoards>();
};

TEST_F(BoardsPageTest, ThePageShowsThePodiumTheRowsTheOwnRecordAndTheCountdownInBothLanguages) {
    List({{"e", 50}, {"d", 40}, {"c", 30}, {"b", 20}, {FakeBoards::kPlayerId, 15}, {"a", 10}});
    player.Launch();

    player.Tap("TabBar.leaderboard");
    simulation.Wait(1s);
    EXPECT_TRUE(player.Item("Leaderboard.weekly.own").property("hasRecord").toBool());
    EXPECT_EQ(player.Item("Leaderboard.weekly.own").property("rank"), "5");
    EXPECT_EQ(player.Item("Leaderboard.weekly.own").property("score"), "15");
    EXPECT_EQ(player.Item("Leaderboard.weekly.first").property("score"), "50");
    // Players who never chose a name are called so in the game's language, as at the table.
    EXPECT_EQ(player.Item("Leaderboard.weekly.own").property("username"), "Guest Player");
    EXPECT_EQ(player.Item("Leaderboard.weekly.first").property("username"), "Guest Player");
    EXPECT_THAT(
        player.Item("Leaderboard.weekly.countdown").property("text").toString().toStdString(),
        testing::Not(testing::IsEmpty()));
    Screenshot("leaderboard");
    {
        const Engine::Scope scope(player.engine());
        Localization::instance().Select("fa");
        simulation.Wait(1s);
        Screenshot("leaderboard_fa");
        // The rows already filled take the new language too.
        const std::string guest = Localization::instance().Text("profile.guest").toStdString();
        EXPECT_NE(guest, "Guest Player");
        for (const char* row : {"Leaderboard.weekly.own", "Leaderboard.weekly.first"}) {
            EXPECT_EQ(player.Item(row).property("username").toString().toStdString(), guest) << row;
        }
        Localization::instance().Select("en");
        simulation.Wait(1s);
    }

    // A tap on an entry opens its tooltip; Report opens the report popup.
    player.Tap("Leaderboard.weekly.first");
    ASSERT_TRUE(player.Shows("LeaderboardEntry.tooltip"));
    Screenshot("leaderboard_tooltip");
    // Inside the board's width, clear of its tabs.
    const auto onScreen = [&](const char* name) {
        const QQuickItem& item = player.Item(name);
        return item.mapRectToScene(item.boundingRect());
    };
    const QRectF tip = onScreen("LeaderboardEntry.tooltip");
    const QRectF tabs = onScreen("Leaderboard.tabs");
    EXPECT_GT(tip.top(), tabs.bottom());
    EXPECT_GE(tip.left(), tabs.left());
    EXPECT_LE(tip.right(), tabs.right());
    player.Tap("LeaderboardEntry.report");
    EXPECT_TRUE(player.Shows("LeaderboardReport.send"));
    player.Tap("LeaderboardReport.send");
    simulation.Wait(3s);
    EXPECT_FALSE(player.Shows("LeaderboardReport.send"));

    // The fixed own row stands in for the player's row of the list only while that row is out of
    // sight.
    QQuickItem& list = player.Item("Leaderboard.weekly.list");
    const auto ownShownAt = [&](double contentY) {
        list.setProperty("contentY", contentY);
        simulation.Wait(0.1s);
        return player.Item("Leaderboard.weekly.own").opacity();
    };
    EXPECT_EQ(ownShownAt(-2000), 1.0);
    EXPECT_EQ(ownShownAt(0), 0.0);
    EXPECT_EQ(ownShownAt(-2000), 1.0);
}

// A refresh shows the period that the server lists now: the own record of an ended period goes
// with its rows, the player's first write in the new one comes back as their one own record, and
// a period of fewer than three records has no podium.
TEST_F(BoardsPageTest, ARefreshKeepsOneOwnRecordOfThePeriodListedAndBlanksThePodiumOfAnEmptierOne) {
    List({{"e", 30}, {"d", 20}, {"c", 10}, {FakeBoards::kPlayerId, 5}});
    player.Launch();
    player.Tap("TabBar.leaderboard");
    simulation.Wait(1s);
    ASSERT_EQ(std::pair(Weekly("own", "rank"), Weekly("first", "score")), std::pair("4"s, "30"s));

    // A new period, in which nobody has played yet.
    const UtcTime now = simulation.wallClock->now;
    Period(now + std::chrono::days(14), now);
    Refresh();
    EXPECT_FALSE(player.Item("Leaderboard.weekly.own").property("hasRecord").toBool());
    EXPECT_EQ(std::pair(Weekly("own", "rank"), Weekly("own", "score")), std::pair(""s, ""s));
    EXPECT_EQ(Weekly("first", "score"), "");

    {
        const Engine::Scope scope(player.engine());
        LeaderboardService::instance().UpdateLeaderboard(LeaderboardNames::weekly, 7);
    }
    Refresh();
    EXPECT_TRUE(player.Item("Leaderboard.weekly.own").property("hasRecord").toBool());
    EXPECT_EQ(std::pair(Weekly("own", "rank"), Weekly("own", "score")), std::pair("1"s, "7"s));
    EXPECT_EQ(core()
                  .EntitiesWith<&SelfPlayerLeaderboardEntry::leaderboardEnumValue>(
                      LeaderboardEnumValue("weekly"))
                  .size(),
              1);
    EXPECT_EQ(Weekly("first", "score"), "");

    // Nor are the records of a listing kept once another comes, though no row showed them, nor
    // the news of a listing once its frame is over.
    Refresh();
    EXPECT_EQ(core().With<LeaderboardRecord>().size(), 1u);
    EXPECT_EQ(core().With<TopLeaderBoardPlayerEntry>().size(), 0u);
    EXPECT_EQ(core().With<InstantiateLeaderboardEntries>().size(), 0u);
}

// Two records raise no podium and no rows, whatever their sign; a third fills the podium, and
// scores below zero show as they are kept.
TEST_F(BoardsPageTest, NegativeScoresShowInTheListingThePodiumAndTheOwnRow) {
    List({{"b", -5}, {FakeBoards::kPlayerId, -5}});
    player.Launch();
    player.Tap("TabBar.leaderboard");
    simulation.Wait(1s);
    EXPECT_EQ(std::pair(Weekly("own", "rank"), Weekly("own", "score")), std::pair("2"s, "-5"s));
    EXPECT_EQ(Weekly("first", "score"), "");
    EXPECT_TRUE(player.Shows("Leaderboard.weekly.empty"));

    boards->Put("weekly", "c", 30);
    Refresh();
    EXPECT_EQ(
        std::tuple(Weekly("first", "score"), Weekly("second", "score"), Weekly("third", "score")),
        std::tuple("30"s, "-5"s, "-5"s));
    // A full podium with no rows below it is not called empty.
    EXPECT_FALSE(player.Shows("Leaderboard.weekly.empty"));
    EXPECT_TRUE(player.Item("Leaderboard.weekly.own").property("hasRecord").toBool());
    EXPECT_EQ(std::pair(Weekly("own", "rank"), Weekly("own", "score")), std::pair("3"s, "-5"s));
}

// The page is let go once left a while; built again before the next refresh may be asked, it
// shows the listing that the world still holds: podium, rows, own record and countdown, each
// entry still opening its tooltip.
TEST_F(BoardsPageTest, APageBuiltAgainShowsTheListingItWasLetGoWith) {
    List({{"e", 50}, {"d", 40}, {"c", 30}, {"b", 20}, {FakeBoards::kPlayerId, 15}, {"a", 10}});
    player.Launch();
    const auto rows = [&] {
        return player.Item("Leaderboard.weekly.list").findChildren<LeaderboardEntryView*>().size();
    };
    player.Tap("TabBar.leaderboard");
    simulation.Wait(1s);
    ASSERT_EQ(rows(), 3);
    const std::string countdown = WeeklyCountdown();

    player.Tap("TabBar.home");
    simulation.Wait(ViewHost::kLinger + 1s);
    ASSERT_EQ(Stage::instance().canvas().findChild<QObject*>("Leaderboard.weekly.list"), nullptr);
    const size_t listings = boards->asked.size();
    player.Tap("TabBar.leaderboard");
    simulation.Wait(0.1s);
    EXPECT_EQ(boards->asked.size(), listings) << "within the cooldown";
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(player.Item("Leaderboard.weekly.first").property("score"), "50");
    EXPECT_EQ(player.Item("Leaderboard.weekly.third").property("score"), "30");
    EXPECT_EQ(player.Item("Leaderboard.weekly.own").property("rank"), "5");
    EXPECT_TRUE(player.Item("Leaderboard.weekly.own").property("hasRecord").toBool());
    EXPECT_THAT(WeeklyCountdown(), testing::MatchesRegex("[0-9]+d [0-9]+h"));
    EXPECT_LE(WeeklyCountdown(), countdown);
    player.Tap("Leaderboard.weekly.first");
    EXPECT_TRUE(player.Shows("LeaderboardEntry.tooltip"));
}

// A device whose clock runs ahead counts down on the server's: it neither waits at zero while the
// server is still in the period, nor misses the period that follows.
TEST_F(BoardsPageTest, ADeviceAheadOfTheServerCountsDownOnTheServersClock) {
    using namespace std::chrono;
    const UtcTime server = floor<seconds>(simulation.wallClock->now);
    Period(server + 30s, server);
    simulation.wallClock->now += 10min;
    player.Launch();
    player.Tap("TabBar.leaderboard");
    simulation.Wait(1s);
    const auto shown = [&] {
        return player.Item("Leaderboard.weekly.countdown")
            .property("text")
            .toString()
            .toStdString();
    };
    ASSERT_THAT(shown(), testing::MatchesRegex("00:00:[23][0-9]"));

    // The server is in the next period when the countdown runs out.
    Period(server + days(7), server + 31s);
    simulation.Wait(40s);
    EXPECT_THAT(shown(), testing::MatchesRegex("[0-9]+d [0-9]+h")) << "the new period is shown";
}

// The countdown stops at zero and then shows the period that has begun, which nobody has played in.
TEST_F(BoardsPageTest, TheCountdownStopsAtZeroAndThenCountsTheNewPeriod) {
    using namespace std::chrono;
    const UtcTime end = floor<seconds>(simulation.wallClock->now) + 30s;
    Period(end, end - 30s);
    player.Launch();
    player.Tap("TabBar.leaderboard");
    simulation.Wait(1s);
    const std::string early = WeeklyCountdown();
    ASSERT_THAT(early, testing::MatchesRegex("00:00:[0-3][0-9]"));
    simulation.Wait(5s);
    EXPECT_LT(WeeklyCountdown(), early) << "it counts down";

    // The server is well into the next period when the countdown runs out.
    Period(end + days(7), end + 1h);
    std::vector<std::string> seen;
    for (int second = 0; second < 40; ++second) {
        simulation.Wait(1s);
        seen.push_back(WeeklyCountdown());
    }
    EXPECT_THAT(seen.back(), testing::MatchesRegex("[0-9]+d [0-9]+h")) << "the new period is shown";
    EXPECT_THAT(seen, testing::Each(testing::Not(testing::StartsWith("-"))));
    const CoreEntity current =
        core().EntityWith<&CurrentLeaderboardExpiryTime::leaderboardName>(std::string("weekly"));
    ASSERT_TRUE(current);
    EXPECT_EQ(current.Get<CurrentLeaderboardExpiryTime>().expiryTime,
              std::to_string(duration_cast<seconds>((end + days(7)).time_since_epoch()).count()));
}

// The game's boards against the real server, whose clock and the devices' move together: for
// what the server answers, as writes combined under a board's operator, the ranks that every
// reader sees alike, and the listing of a new period that tells the old one ended.
class BoardsGameTest : public MatchFlowTest {
protected:
    BoardsGameTest() { server.emplace(BoardsServerArguments(folder) + clock.Arguments()); }

    void MoveClock(int hours) { clock.Advance(hours); }

    void SignIn(Client& client) {
        SignInTo(client, server->url());
        client.IsRunning() ? client.Relaunch() : client.Launch();
        ASSERT_TRUE(RunOnline([&] {
            const auto& socket = GameBackend::instance(client.engine()).socket;
            return socket && socket->IsOpen();
        })) << server->Log();
        // As the server's board is.
        Boards(client).leaderboardConfig.configs.at(2).aggregationMethod = AggregationMethod::Set;
    }

    static LeaderboardService& Boards(Client& client) {
        return LeaderboardService::instance(client.engine());
    }

    // What the server's boards hold of the client's player, by statistic; a board without a
    // record of them is left out.
    GameBackend::UserStat Kept(Client& client) {
        const auto& backend = GameBackend::instance(client.engine());
        const BackendCalls calls(server->url().port());
        GameBackend::UserStat kept;
        for (const std::string board : {"weekly", "monthly", "global"}) {
            const HttpAnswer answer = calls.Call(
                "GET", "/v1/leaderboard/zidu_" + board + "/owner/" + backend.UserId() + "?limit=1",
                nullptr, backend.Session()->token);
            if (answer.status == 200 && !answer.body["records"].empty()) {
                kept[board] = std::stoi(answer.body["records"][0]["score"].get<std::string>());
            }
        }
        return kept;
    }

    // Submits, as the end of a match does, and waits for the server's boards to hold `totals`.
    void Submit(Client& client, int delta, const GameBackend::UserStat& totals) {
        {
            const Engine::Scope scope(client.engine());
            for (const auto board :
                 {LeaderboardNames::weekly, LeaderboardNames::monthly, LeaderboardNames::global}) {
                Boards(client).UpdateLeaderboard(board, delta);
            }
        }
        ASSERT_TRUE(RunOnline([&] { return Kept(client) == totals; }))
            << testing::PrintToString(Kept(client));
    }

    // (owner, rank, score) of each listed record, once the listing and the own record are in.
    using Rows = std::vector<std::tuple<std::string, std::string, std::string>>;
    Rows Listed(Client& client, const std::string& board) {
        const Engine::Scope scope(client.engine());
        CoreContext& core = client.contexts().core;
        Rows rows;
        const bool listed = RunOnline([&] {
            const CoreEntity entity = core.EntityWith<&Leaderboard::value>(board);
            return entity && entity.Has<LeaderboardMembersAvatarURL>() &&
                   core.EntityWith<&SelfPlayerLeaderboardEntry::leaderboardEnumValue>(
                       LeaderboardEnumValue(board));
        });
        EXPECT_TRUE(listed) << board;
        if (!listed) {
            return rows;
        }
        for (const BoardRecordRef& record :
             core.EntityWith<&Leaderboard::value>(board).Get<LeaderboardEntries>().values) {
            rows.emplace_back(record->ownerId, record->rank, record->score);
        }
        return rows;
    }

    // The periods' ends that the player's save file remembers, by board.
    json Remembered() {
        const Engine::Scope scope(player.engine());
        const std::string text =
            EconomyServices::Saves().GetString(LocalSettings::LeaderboardExpiryData, "");
        return text.empty() ? json::object() : json::parse(text);
    }

    QTemporaryDir folder;
    ServerClock clock{simulation.wallClock};
    std::optional<ServerProcess> server;
};

// Of the server's answers: a loss adds below zero on the boards that add and a Set board keeps
// the total that the game worked out from its own read, and both players read one order, with
// ranks and scores, a negative one among them, in the text that the game shows.
TEST_F(BoardsGameTest, AWinAndALossLandOnEveryBoardAndBothPlayersSeeTheSameRanks) {
    Client& other = simulation.AddClient();
    SignIn(player);
    SignIn(other);
    const int win = Boards(player).GetTrophyDelta("7", true);
    const int loss = Boards(player).GetTrophyDelta("7", false);
    ASSERT_EQ(std::pair(win, loss), std::pair(30, -12));
    Submit(player, win, {{"weekly", 30}, {"monthly", 30}, {"global", 30}});
    Submit(other, loss, {{"weekly", -12}, {"monthly", -12}, {"global", -12}});
    // The global board is Set: the client sends the new total, -24.
    Submit(other, loss, {{"weekly", -24}, {"monthly", -24}, {"global", -24}});

    const std::string ana = GameBackend::instance(player.engine()).UserId();
    const std::string bob = GameBackend::instance(other.engine()).UserId();
    for (Client* client : {&player, &other}) {
        const Engine::Scope scope(client->engine());
        Boards(*client).RequestLeaderboards();
    }
    for (const std::string board : {"weekly", "monthly", "global"}) {
        const Rows seen = Listed(player, board);
        EXPECT_EQ(seen, (Rows{{ana, "1", "30"}, {bob, "2", "-24"}})) << board;
        EXPECT_EQ(Listed(other, board), seen) << board;
    }
    // A second request within the cooldown is dropped.
    const Engine::Scope scope(player.engine());
    Boards(player).RequestLeaderboards();
    simulation.Step();
    EXPECT_FALSE(core()
                     .EntityWith<&Leaderboard::value>(std::string("weekly"))
                     .Has<DeleteLeaderboardEntries>());
}

// Of the server's answers: nobody has played in the new period yet, and its listing still names
// its end, which tells the game that the old one ended, and the old period stays readable by its
// end, with the player's record and rank there.
TEST_F(BoardsGameTest, AnEndedPeriodsPrizeIsPaidAtTheFirstListingOfAnEmptyNewPeriod) {
    SignIn(player);
    {
        const Engine::Scope scope(player.engine());
        Boards(player).UpdateLeaderboard(LeaderboardNames::weekly, 30);
        ASSERT_TRUE(RunOnline([&] { return Kept(player).contains("weekly"); }));
        Boards(player).RequestLeaderboards();
    }
    ASSERT_TRUE(RunOnline([&] { return Remembered().contains("weekly"); }));
    const json ended = Remembered()["weekly"];
    const std::int64_t before = Balance(player);

    MoveClock(24 * 8);
    simulation.Wait(61s);  // the cooldown
    {
        const Engine::Scope scope(player.engine());
        Boards(player).RequestLeaderboards();
    }
    ASSERT_TRUE(RunOnline([&] { return Balance(player) == before + 5000; }));
    ASSERT_TRUE(RunOnline([&] { return Remembered()["weekly"] != ended; }));
    EXPECT_TRUE(Kept(player).empty()) << "the new period has a record";
}

}  // namespace
}  // namespace zidu
