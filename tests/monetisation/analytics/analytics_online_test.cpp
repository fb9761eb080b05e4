#include <gmock/gmock.h>

#include <QCoreApplication>
#include <thread>

#include "backend/dovrek_nakama_service.h"
#include "monetisation/analytics/analytic_services.h"
#include "shell/components/analytics.h"
#include "shell/components/profile.h"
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
        ASSERT_TRUE(RunOnline([&] {
            const Engine::Scope scope(player.engine());
            return DovrekAnalycticService::instance().firebase.firebaseInitialized;
        }));
    }

    json ServerEvents(const std::string& kind) {
        const Engine::Scope scope(player.engine());
        const std::string token = DovrekNakamaService::instance().Session()->token;
        json found = json::array();
        const HttpAnswer answer = calls.Call("GET", "/v1/analytics", nullptr, token);
        for (const json& event : answer.body["events"]) {
            if (event["kind"] == kind) {
                found.push_back(event);
            }
        }
        return found;
    }
    std::vector<json> FileLines() {
        std::vector<json> lines;
        const auto text = player.engine().dataFolder.Read(AppMetricaAnalyticService::kFileName);
        std::istringstream stream(text.value_or(""));
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(json::parse(line, nullptr, false, true));
        }
        return lines;
    }

    ServerProcess server;
    BackendCalls calls;
};

TEST_F(AnalyticsOnlineTest, EventsReachBothSinksInOrderAndPropertiesOnlyTheServer) {
    SignIn();
    const size_t before = FileLines().size();
    {
        const Engine::Scope scope(player.engine());
        core().Create<ResignEvent>();
        core().Create<CancelMatchMakingClickEvent>(12);
        core().Replace<Currency>(777);
    }
    ASSERT_TRUE(RunOnline([&] { return ServerEvents("event").size() >= 2; })) << server.Log();

    const json events = ServerEvents("event");
    ASSERT_EQ(events.size(), 2u) << events;
    EXPECT_EQ(events[0]["name"], "Resign");
    EXPECT_EQ(events[1]["name"], "Cancel_MatchMaking_Clicked");
    EXPECT_EQ(events[1]["parameters"], json::parse(R"([{"key": "Time", "string": "12"}])"));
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
    EXPECT_THAT(lines, ElementsAre(json{{"event", "Resign"}, {"parameters", json::object()}},
                                   json{{"event", "Cancel_MatchMaking_Clicked"},
                                        {"parameters", {{"Time", "12"}}}}));
}

}  // namespace
}  // namespace zidu
