/*
 * Posts batches of analytics events as two players and reads them back, to check order, paging,
 * refusals and the limits on how many events are kept and for how long. Both tests run on both
 * engines, and the second restarts the server with small limits and moves its clock to make events
 * expire.
 */
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <thread>

#include "server/backend/backend_server.h"
#include "support/harness/patience.h"

namespace zidu {
namespace {

using nlohmann::json;
using AnalyticsTest = BackendServerTest;

TEST_P(AnalyticsTest, KeepsEachPlayersEventsInTheOrderTheyCame) {
    const std::string ana = SignIn("device-ana-0001");
    const std::string bob = SignIn("device-bob-0001");
    const json first = {
        {"events",
         {{{"kind", "event"}, {"name", "Resign"}, {"parameters", json::array()}, {"time_ms", 5}},
          {{"kind", "property"}, {"name", "Coin"}, {"parameters", "120"}, {"time_ms", 6}}}}};
    const json second = {{"events",
                          {{{"kind", "event"},
                            {"name", "Match_Found"},
                            {"parameters", {{{"key", "Time"}, {"double", 4.5}}}},
                            {"time_ms", 7}}}}};
    ASSERT_EQ(calls->Call("POST", "/v1/analytics", first, ana).status, 200);
    ASSERT_EQ(calls->Call("POST", "/v1/analytics", second, bob).status, 200);
    ASSERT_EQ(calls->Call("POST", "/v1/analytics", second, ana).status, 200);

    // Two events from Ana's first call and one from her second make three; Bob's, sent between
    // them, must not show.
    const json events = calls->Call("GET", "/v1/analytics", nullptr, ana).body["events"];
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "Resign");
    EXPECT_EQ(events[1]["parameters"], "120");
    EXPECT_EQ(events[2]["parameters"][0]["double"], 4.5);
    // `after` excludes the position it names: passing the second event's `seq` leaves just the
    // third.
    const auto after = events[1]["seq"].get<std::int64_t>();
    EXPECT_EQ(calls->Call("GET", "/v1/analytics?after=" + std::to_string(after), nullptr, ana)
                  .body["events"]
                  .size(),
              1u);
    // A position that does not read is refused, not taken as the start.
    EXPECT_EQ(calls->Call("GET", "/v1/analytics?after=1x", nullptr, ana).status, 400);

    // Each refused for one fault alone: `one` itself is taken.
    const json one = {
        {"kind", "event"}, {"name", "x"}, {"parameters", json::object()}, {"time_ms", 1}};
    json otherKind = one;
    otherKind["kind"] = "other";
    json noParameters = one;
    noParameters.erase("parameters");
    json nullParameters = one;
    nullParameters["parameters"] = nullptr;
    // The last case holds 101 copies of an event that is good by itself, so it is the number that
    // is refused.
    for (const json& refused :
         {json{{"events", json::array()}}, json{{"events", {otherKind}}},
          json{{"events", {noParameters}}}, json{{"events", {nullParameters}}},
          json{{"events", std::vector<json>(101, one)}}}) {
        EXPECT_EQ(calls->Call("POST", "/v1/analytics", refused, ana).status, 400) << refused;
    }
    EXPECT_EQ(calls->Call("POST", "/v1/analytics", {{"events", {one}}}, ana).status, 200);
    // The same body was taken from Ana above, so the missing token is the reason for the 401.
    EXPECT_EQ(calls->Call("POST", "/v1/analytics", first).status, 401);
}

// A player keeps their newest events, so many and for so long.
TEST_P(AnalyticsTest, KeepsOnlyEachPlayersNewestEventsAndNoneOlderThanItsHours) {
    Start({"--max-analytics-events-per-user", "5", "--max-analytics-hours", "1"});
    const std::string ana = SignIn("device-ana-0001");
    const std::string bob = SignIn("device-bob-0001");
    // A failed ASSERT inside this lambda leaves the lambda, not the test, and it compiles because
    // the lambda returns nothing.
    const auto send = [&](const std::string& token, int first, int count) {
        json events = json::array();
        for (int index = first; index < first + count; ++index) {
            events.push_back({{"kind", "event"},
                              {"name", std::to_string(index)},
                              {"parameters", json::object()},
                              {"time_ms", index}});
        }
        ASSERT_EQ(calls->Call("POST", "/v1/analytics", {{"events", events}}, token).status, 200);
    };
    const auto names = [&](const std::string& token) {
        std::vector<std::string> read;
        // Kept in a variable because the loop walks a part of it; a temporary answer could be gone
        // before the first event is read.
        const HttpAnswer answer = calls->Call("GET", "/v1/analytics", nullptr, token);
        for (const json& event : answer.body["events"]) {
            read.push_back(event["name"]);
        }
        return read;
    };
    send(ana, 0, 3);
    send(bob, 100, 2);
    send(ana, 3, 3);
    send(ana, 6, 3);
    // Ana sent 0 to 8 and the newest five stay. The cut falls inside her second call, 3 to 5, so
    // events are dropped singly and not by the call.
    EXPECT_EQ(names(ana), (std::vector<std::string>{"4", "5", "6", "7", "8"}));
    // Bob's two are older than Ana's last six and still stay, so the limit counts per player.
    EXPECT_EQ(names(bob), (std::vector<std::string>{"100", "101"}));

    // The server deletes them within a second or so; a later event stays.
    MoveClock(1.01);
    // Its `time_ms` is only 200, yet it has to outlive the others: age goes by the server's clock
    // at arrival, not by the time that the sender gives.
    send(bob, 200, 1);
    // Deletion happens apart from the calls, so the test asks again every 100 ms until Ana's
    // events are gone or its patience ends.
    for (const QDeadlineTimer limit(kPatience); !names(ana).empty();) {
        ASSERT_FALSE(limit.hasExpired());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Checked once without waiting, so Bob's 100 and 101 must be gone by the time Ana's events
    // are.
    EXPECT_EQ(names(bob), (std::vector<std::string>{"200"}));
}

ZIDU_ON_BOTH_ENGINES(AnalyticsTest);

}  // namespace
}  // namespace zidu
