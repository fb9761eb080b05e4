/*
 * Plays a signed-in game against a running server process and reads its analytics back from both
 * ends: over HTTP from the server and line by line from the player's file. SignIn has to come
 * first, because ServerEvents uses the session's token. Reports reach the server some time after
 * they are made, so the tests poll with RunOnline or send a Mark and wait for it, and compare only
 * then.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <thread>

#include "backend/game_backend.h"
#include "monetisation/analytics/analytic_services.h"
#include "shell/components/analytics.h"
#include "shell/components/launch.h"
#include "shell/components/profile.h"
#include "shell/components/purchases.h"
#include "shell/components/statistics.h"
#include "support/game_test.h"
#include "support/harness/backend_calls.h"
#include "support/harness/online_setup.h"
#include "support/harness/patience.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// Both sinks of the game's analytics, read back from the real server and from the player's file.
class AnalyticsOnlineTest : public GameTest {
protected:
    AnalyticsOnlineTest() : server(QStringList{}), calls(server.url().port()) {}

    void SignIn() {
        SignInTo(player, server.url());
        player.Launch();
        // Waits for the server's sink to pass its check, as custom events sent before that are
        // lost to it.
        ASSERT_TRUE(RunOnline([&] {
            // The scope makes the player's engine current for the instance lookup. It is taken
            // inside the polled function, so it is not held while RunOnline moves the game on.
            const Engine::Scope scope(player.engine());
            return ZiduAnalyticsService::instance().primary.primaryInitialized;
        }));
    }

    // Asks for the events after the given sequence number and keeps those of one kind, in the
    // order of the answer. With the default of 0 it starts from the beginning.
    json ServerEvents(const std::string& kind, std::int64_t after = 0) {
        const Engine::Scope scope(player.engine());
        const std::string token = GameBackend::instance().Session()->token;
        json found = json::array();
        const HttpAnswer answer =
            calls.Call("GET", fmt::format("/v1/analytics?after={}", after), nullptr, token);
        for (const json& event : answer.body["events"]) {
            if (event["kind"] == kind) {
                found.push_back(event);
            }
        }
        return found;
    }
    std::vector<json> FileLines() {
        std::vector<json> lines;
        const auto text = player.engine().dataFolder.Read(SecondaryAnalyticService::kFileName);
        std::istringstream stream(text.value_or(""));
        for (std::string line; std::getline(stream, line);) {
            // The third argument turns exceptions off: a line that does not parse becomes a
            // discarded value, which still counts as a line and fails a comparison instead of
            // ending the test with an exception.
            lines.push_back(json::parse(line, nullptr, false, true));
        }
        return lines;
    }

    // Sends a user property of its own and waits for the server to have it: all that was
    // reported before it has arrived too. Its sequence number on the server.
    std::int64_t Mark(const std::string& name) {
        {
            const Engine::Scope scope(player.engine());
            ZiduAnalyticsService::instance().SetPrimaryUserProperty(name, "mark");
        }
        // Sequence numbers from 0 up count as found, so -1 stands for not yet seen, and is also
        // what the caller gets when the wait runs out.
        std::int64_t seq = -1;
        EXPECT_TRUE(RunOnline([&] {
            // The search covers all properties so far, so each mark needs a name of its own: a
            // name used before would be found at once and nothing would be waited for.
            for (const json& property : ServerEvents("property")) {
                if (property["name"] == name) {
                    seq = property["seq"];
                }
            }
            return seq >= 0;
        })) << server.Log();
        return seq;
    }

    // Declared before calls, whose constructor takes the port from it.
    ServerProcess server;
    BackendCalls calls;
};

TEST_F(AnalyticsOnlineTest, EventsReachBothSinksInOrderAndPropertiesOnlyTheServer) {
    SignIn();
    // The launch may have written lines of its own; they are counted here and cut off before the
    // comparison.
    const size_t before = FileLines().size();
    {
        const Engine::Scope scope(player.engine());
        core().Create<ResignEvent>();
        core().Create<CancelMatchMakingClickEvent>(12);
        core().Replace<Currency>(777);
    }
    // The wait ends at two events or more, and the exact count is asserted after it, so an
    // unexpected third still fails.
    ASSERT_TRUE(RunOnline([&] { return ServerEvents("event").size() >= 2; })) << server.Log();

    const json events = ServerEvents("event");
    ASSERT_EQ(events.size(), 2u) << events;
    EXPECT_EQ(events[0]["name"], "Resign");
    EXPECT_EQ(events[1]["name"], "Cancel_MatchMaking_Clicked");
    // The number 12 travels as text. The server keeps a list of typed parameters, while the file
    // holds a plain object with the key Time.
    EXPECT_EQ(events[1]["parameters"], json::parse(R"([{"key": "Time", "string": "12"}])"));
    // The coin balance is a property and not an event, so the wait above says nothing of it. Other
    // values of Coin may have come earlier, hence the search for 777.
    ASSERT_TRUE(RunOnline([&] {
        for (const json& property : ServerEvents("property")) {
            if (property["name"] == "Coin" && property["parameters"] == "777") {
                return true;
            }
        }
        return false;
    }));

    std::vector<json> lines = FileLines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    // The whole remainder of the file is matched, which also shows that the new balance left no
    // line there.
    EXPECT_THAT(lines, ElementsAre(json{{"event", "Resign"}, {"parameters", json::object()}},
                                   json{{"event", "Cancel_MatchMaking_Clicked"},
                                        {"parameters", {{"Time", "12"}}}}));
}

// The stored values are put back while the launch loads; the balances and match counts are not
// reported then, only as they change later, and every later replacement is reported, also of an
// equal value. The file sink takes no user properties.
TEST_F(AnalyticsOnlineTest, LaunchLoadingReportsOnlyTheLaterPropertiesAndTheFileNone) {
    SignIn();
    // Lower bound of the comparison: whatever the launch itself reported has a smaller sequence
    // number and is left out.
    const std::int64_t start = Mark("Start");
    const size_t lines = FileLines().size();
    struct Row {
        std::string property;
        std::function<void(CoreContext&)> replace;
        std::string sent;  // empty when it is not sent while loading
    };
    // The order of the rows matters, since the properties have to arrive in it. Nearly each row
    // has a value of its own, so that a property fed from the wrong component shows up; -916 and
    // 12.5 check that a sign and a fraction survive as text.
    const std::vector<Row> rows{
        {"Coin", [](CoreContext& c) { c.Replace<Currency>(901); }, ""},
        {"Gem", [](CoreContext& c) { c.Replace<Gem>(902); }, ""},
        {"Total_Game_Played", [](CoreContext& c) { c.Replace<TotalGames>(903); }, ""},
        {"Total_Game_Online", [](CoreContext& c) { c.Replace<TotalGameOnline>(904); }, ""},
        {"Total_Game_Offline", [](CoreContext& c) { c.Replace<TotalGameOffline>(905); }, ""},
        {"Total_Game_Fake", [](CoreContext& c) { c.Replace<TotalGameFakeOnline>(906); }, ""},
        {"Win", [](CoreContext& c) { c.Replace<GameWon>(907); }, ""},
        {"Loss", [](CoreContext& c) { c.Replace<GameLoss>(908); }, ""},
        {"Avatar_Own", [](CoreContext& c) { c.Replace<PlayerAvatarIndex>(1); }, "1"},
        {"Border_Own", [](CoreContext& c) { c.Replace<PlayerAvatarBorderIndex>(2); }, "2"},
        {"Back_Card_Own", [](CoreContext& c) { c.Replace<CardBackIndex>(3); }, "3"},
        {"Best_Win_Streak_Online", [](CoreContext& c) { c.Replace<BestWinStreakOnline>(913); },
         "913"},
        {"Worst_Loss_Streak_Online", [](CoreContext& c) { c.Replace<WorstLossStreakOnline>(914); },
         "914"},
        {"Best_Win_Streak_Offline", [](CoreContext& c) { c.Replace<BestWinStreakOffline>(915); },
         "915"},
        {"Worst_Loss_Streak_Offline",
         [](CoreContext& c) { c.Replace<WorstLossStreakOffline>(-916); }, "-916"},
        {"Best_Win_Streak_Fake", [](CoreContext& c) { c.Replace<BestWinStreakFakeOnline>(917); },
         "917"},
        {"Worst_Loss_Streak_Fake",
         [](CoreContext& c) { c.Replace<WorstLossStreakFakeOnline>(918); }, "918"},
        {"Total_Purchase_Count", [](CoreContext& c) { c.Replace<PurchaseCount>(919); }, "919"},
        {"Total_Purchase_Amount", [](CoreContext& c) { c.Replace<TotalPurchaseAmount>(12.5F); },
         "12.5"},
    };
    {
        const Engine::Scope scope(player.engine());
        // The flag and all the replacements fall into the same frame, so the step below sees every
        // value as one being loaded.
        core().Raise<SetGameLoadingData>();
        for (const Row& row : rows) {
            row.replace(core());
        }
    }
    simulation.Step();
    // Gem is set twice to the 902 it already has, with a step after each, and both are expected: a
    // replacement counts, not a difference in value.
    for (int frame = 0; frame < 2; ++frame) {
        {
            const Engine::Scope scope(player.engine());
            core().Replace<Gem>(902);
        }
        simulation.Step();
    }
    // Upper bound, and at the same time the wait for all that was reported before it.
    const std::int64_t end = Mark("End");

    std::vector<std::pair<std::string, std::string>> expected, sent;
    for (const Row& row : rows) {
        if (!row.sent.empty()) {
            expected.emplace_back(row.property, row.sent);
        }
    }
    expected.emplace_back("Gem", "902");
    expected.emplace_back("Gem", "902");
    for (const json& property : ServerEvents("property", start)) {
        const std::string name = property["name"];
        // Drops the closing mark with anything later, and properties that are not in the table,
        // which the running game may send by itself.
        if (property["seq"] < end && std::ranges::find(rows, name, &Row::property) != rows.end()) {
            sent.emplace_back(property["name"], property["parameters"]);
        }
    }
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(FileLines().size(), lines);
}

}  // namespace
}  // namespace zidu
