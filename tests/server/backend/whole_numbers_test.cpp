/*
 * Sends whole numbers at and past the bounds of ±2^53 to the leaderboard, analytics and statistics
 * routes of a running backend, as one signed-in player and on both engines. The refusals come
 * first, then reads that must find nothing stored, and only then the writes at the bounds
 * themselves. That order matters: the empty reads prove that the refusals changed nothing only
 * while no accepted write has gone before them.
 */
#include <gmock/gmock.h>

#include "protocol/backend/api.h"
#include "server/backend/backend_server.h"

namespace zidu {
namespace {

using nlohmann::json;
using WholeNumbersTest = BackendServerTest;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};  // -1 when read as signed
constexpr std::int64_t kMost = api::kMaxWholeNumber;

// A whole number beyond ±2^53 is refused wherever it comes, and changes nothing; the bounds
// themselves are taken. Read as signed, the refused ones would have been stored wrapped.
TEST_P(WholeNumbersTest, BeyondTwoToTheFiftyThreeEachIsRefusedOnEveryRoute) {
    const std::string token = SignIn("device-ana-0001");
    const std::string id = calls->Call("GET", "/v1/account", nullptr, token).body["user"]["id"];
    const auto statistics = [&](const json& updates) {
        return calls->Rpc("update_user_statistics", {{"userId", id}, {"updates", updates}}, token);
    };
    // The time is taken as json and not as a signed integer, so that kAllOnes is sent as the
    // unsigned number it is and not as -1.
    const auto event = [](const json& parameters, const json& timeMs) {
        return json{{"events",
                     {{{"kind", "event"},
                       {"name", "x"},
                       {"parameters", parameters},
                       {"time_ms", timeMs}}}}};
    };
    struct Case {
        std::string name;
        std::string method;
        std::string path;
        json body;
    };
    // The large unsigned cases are chosen for what they wrap to: kAllOnes - 99 read as signed is
    // -100, an ordinary subscore that a range check made after the conversion would let through.
    // The cases with kMost + 1 and -kMost - 1 fit 64 bits and miss the range by one.
    for (const Case& refused : {
             Case{"a score", "POST", "/v1/leaderboard/zidu_global", {{"score", kAllOnes}}},
             Case{"a subscore",
                  "POST",
                  "/v1/leaderboard/zidu_global",
                  {{"score", 1}, {"subscore", kAllOnes - 99}}},
             Case{"a score just past",
                  "POST",
                  "/v1/leaderboard/zidu_global",
                  {{"score", kMost + 1}}},
             Case{"a negative score",
                  "POST",
                  "/v1/leaderboard/zidu_global",
                  {{"score", -kMost - 1}}},
             Case{"the least of 64 bits",
                  "POST",
                  "/v1/leaderboard/zidu_global",
                  {{"score", std::numeric_limits<std::int64_t>::min()}}},
             Case{"an event's time", "POST", "/v1/analytics", event(json::object(), kAllOnes)},
             Case{"deep in an event's parameters", "POST", "/v1/analytics",
                  event({{"a", {1, {{"b", kMost + 1}}}}}, 1)},
             Case{"a position", "GET", "/v1/analytics?after=" + std::to_string(kMost + 1), nullptr},
         }) {
        EXPECT_EQ(calls->Call(refused.method, refused.path, refused.body, token).status, 400)
            << refused.name;
    }
    EXPECT_EQ(statistics({{"wins", std::uint64_t{1} << 63}}).status, 400);
    // One number out of range refuses the whole update: losses is fine by itself, yet the read of
    // the statistics below must not find it.
    EXPECT_EQ(statistics({{"wins", kMost + 1}, {"losses", 2}}).status, 400);

    EXPECT_EQ(calls->Call("GET", "/v1/leaderboard/zidu_global/owner/" + id, nullptr, token)
                  .body["records"]
                  .size(),
              0u);
    EXPECT_TRUE(calls->Call("GET", "/v1/analytics", nullptr, token).body["events"].empty());
    // A score that is taken also becomes a statistic, so this empty object speaks for the refused
    // scores as well as for the two refused updates.
    EXPECT_EQ(calls->Rpc("get_user_statistics", {{"userId", id}}, token).body, json::object());

    const json written = calls
                             ->Call("POST", "/v1/leaderboard/zidu_global",
                                    {{"score", kMost}, {"subscore", -kMost}}, token)
                             .body;
    // The answer gives scores as decimal strings, so they are compared as text.
    EXPECT_EQ(written["score"], std::to_string(kMost));
    EXPECT_EQ(written["subscore"], std::to_string(-kMost));
    // The board write keeps its score as the player's statistic of that board too.
    EXPECT_EQ(statistics({{"wins", kMost}, {"losses", -kMost}}).body,
              (json{{"global", kMost}, {"losses", -kMost}, {"wins", kMost}}));
}

ZIDU_ON_BOTH_ENGINES(WholeNumbersTest);

}  // namespace
}  // namespace zidu
