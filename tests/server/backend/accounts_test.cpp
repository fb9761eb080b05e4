/*
 * Runs the backend's account, storage, server-function, title-data and socket calls against a real
 * server process, on SQLite and on PostgreSQL. A device's sign-in yields a token, and the calls
 * that follow pass it to say whose session they belong to. The fixture gives a test its own server
 * and data; `Start` replaces `server` and `calls` but keeps the data, so ids and tokens taken
 * before a restart can be checked after it. Where requests must meet in the server, threads with
 * connections of their own send them together.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "server/backend/backend_server.h"
#include "support/harness/raw_client.h"

namespace zidu {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using AccountsTest = BackendServerTest;

TEST_P(AccountsTest, ADeviceSignsInToOneAccountThatSurvivesARestart) {
    const HttpAnswer first = calls->SignIn("device-0123456789");
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_TRUE(first.body["created"].get<bool>());
    const std::string userId = first.body["user_id"];
    // MatchesRegex compares the whole string, so nothing may stand before or after the five groups
    // of lower-case hex digits.
    EXPECT_THAT(userId, testing::MatchesRegex(
                            "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));

    // The old process goes before the new one opens the same data, and `calls` is rebuilt for the
    // new port. `first` is a value of its own, so it outlives both.
    Start();  // the same database and session key
    const HttpAnswer again = calls->SignIn("device-0123456789");
    EXPECT_EQ(again.body["user_id"], userId);
    EXPECT_FALSE(again.body["created"].get<bool>());
    // The old token is still good after the restart.
    EXPECT_EQ(calls->Call("GET", "/v1/account", nullptr, first.body["token"]).status, 200);
    // The device id is what signs a player in to the account, so it has to stay out of the log.
    EXPECT_THAT(server->Log(), testing::Not(HasSubstr("device-0123456789")));
}

// New accounts are written in batches; a refusal in one must stay its own.
TEST_P(AccountsTest, DevicesSigningInTogetherEachGetOneAccountAndRefusalsStayTheirOwn) {
    // The first sign-in makes the account; the second finds it again and gives the token that
    // reads the username the server chose, since none was sent.
    ASSERT_EQ(calls->SignIn("device-taken-name").status, 200);
    const std::string takenName =
        calls->Call("GET", "/v1/account", nullptr, calls->SignIn("device-taken-name").body["token"])
            .body["user"]["username"];
    constexpr int kDevices = 8;
    constexpr int kTries = 3;  // sign-ins of each device at once
    // One thread fills `status` and `answer` of its own Ask, and the test reads them after the
    // joins, so no lock is needed.
    struct Ask {
        std::string device;
        json body;
        int status = 0;
        json answer;
    };
    // Filled completely before the first thread starts, because the threads keep references to its
    // elements and a growing vector would move them.
    std::vector<Ask> asks;
    for (int device = 0; device < kDevices; ++device) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const std::string id = "device-together-" + std::to_string(device);
            asks.push_back({id, {{"id", id}, {"create", true}}});
        }
    }
    // The two refusals go out with the 24 good sign-ins, so that they can land in a batch with
    // them: an unknown device that may not be created, and a new device that asks for a taken
    // username.
    asks.push_back({"unknown", {{"id", "device-never-seen"}, {"create", false}}});
    asks.push_back({"clash", {{"id", "device-clashing"}, {"username", takenName}}});
    std::atomic<int> ready = 0;
    std::vector<std::thread> threads;
    threads.reserve(asks.size());
    for (Ask& ask : asks) {
        // `ask` refers to the vector's element, so capturing it by reference stays valid after the
        // loop has moved on.
        threads.emplace_back([&] {
            const BackendCalls own(server->url().port());
            const std::string text = ask.body.dump();
            ++ready;
            // Holds the threads until all 26 are connected and have their text ready; without this
            // the early ones could be answered before the late ones start, and no batch would be
            // shared.
            while (ready < std::ssize(asks)) {
                std::this_thread::yield();
            }
            const std::string response = own.Exchange(
                "POST /v1/account/authenticate/device HTTP/1.1\r\nHost: localhost\r\n"
                "X-Zidu-Server-Key: defaultkey\r\nConnection: close\r\nContent-Length: " +
                std::to_string(text.size()) + "\r\n\r\n" + text);
            // The status line begins "HTTP/1.1 200", where the three digits start at offset 9. A
            // reply too short or not a number throws, which in a thread ends the whole test
            // program.
            ask.status = std::stoi(response.substr(9, 3));
            ask.answer = json::parse(response.substr(response.find("\r\n\r\n") + 4));
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::map<std::string, std::set<std::string>> usersOf;
    std::map<std::string, int> createdOf;
    for (const Ask& ask : asks) {
        // Refused asks carry no user id, so they are checked and skipped before the maps are
        // filled.
        if (ask.device == "unknown" || ask.device == "clash") {
            EXPECT_EQ(ask.status, ask.device == "unknown" ? 404 : 409) << ask.answer;
            continue;
        }
        ASSERT_EQ(ask.status, 200) << ask.answer;
        usersOf[ask.device].insert(ask.answer["user_id"]);
        // The bool counts as 0 or 1: of a device's three tries one must have made the account and
        // two found it, a sum of 1.
        createdOf[ask.device] += ask.answer["created"].get<bool>();
    }
    std::set<std::string> users;
    for (const auto& [device, ids] : usersOf) {
        EXPECT_EQ(ids.size(), 1U) << device;
        EXPECT_EQ(createdOf[device], 1) << device;
        users.insert(ids.begin(), ids.end());
    }
    // The sets above show one account for one device; this union shows that no two devices share
    // one, which would leave fewer than 8.
    EXPECT_EQ(users.size(), size_t{kDevices});
    // Nothing of the refused ones was kept.
    EXPECT_EQ(calls->SignIn("device-clashing").body["created"], true);
}

TEST_P(AccountsTest, RefusesWhatIsNotASession) {
    struct Case {
        std::string name;
        std::string serverKey;
        std::string deviceId;
        int status;
    };
    // Each case has one thing wrong: the first uses a device id that is good elsewhere, the second
    // the usual server key.
    for (const Case& refused : {Case{"wrong server key", "otherkey", "device-0123456789", 401},
                                Case{"short device id", "defaultkey", "short", 400}}) {
        EXPECT_EQ(calls->SignIn(refused.deviceId, refused.serverKey).status, refused.status)
            << refused.name;
    }
    const std::string token = SignIn("device-0123456789");
    std::string forged = token;
    // Flips the lowest bit of the last character but one, so 'B' would become 'C' and the length
    // stays. In base64 text the very last character can hold unused bits, and changing those could
    // leave the same bytes.
    forged[forged.size() - 2] ^= 1;
    for (const std::string& bad : {std::string(), std::string("garbage"), forged}) {
        const HttpAnswer answer = calls->Call("GET", "/v1/account", nullptr, bad);
        EXPECT_EQ(answer.status, 401) << bad;
        EXPECT_EQ(answer.body["code"], 16);
    }
}

TEST_P(AccountsTest, ATokenLastsItsLifetimeAndNoLonger) {
    // SetUp has already started a server without this option, so it is started again with a
    // lifetime of 24 hours, which 23 and 25 hours then bracket.
    Start({"--token-lifetime-s", "86400"});
    const std::string token = SignIn("device-0123456789");
    MoveClock(23);
    EXPECT_EQ(calls->Call("GET", "/v1/account", nullptr, token).status, 200);
    // MoveClock writes the offset from real time rather than adding to the last one: this is 25
    // hours after the sign-in, not 48.
    MoveClock(25);
    EXPECT_EQ(calls->Call("GET", "/v1/account", nullptr, token).status, 401);
}

TEST_P(AccountsTest, PlayersReadEachOthersProfilesAsLastSaved) {
    const std::string ana = SignIn("device-ana-0001");
    const std::string bob = SignIn("device-bob-0001");
    // The profile travels as JSON text inside the `avatar_url` string, hence the dump on writing
    // and the parse on reading.
    const json profile = {{"DisplayName", "Ana"}, {"Level", 7}};
    ASSERT_EQ(calls
                  ->Call("PUT", "/v1/account",
                         {{"display_name", "Ana"}, {"avatar_url", profile.dump()}}, ana)
                  .status,
              200);
    const std::string anaId = calls->Call("GET", "/v1/account", nullptr, ana).body["user"]["id"];
    // An id that no player has is left out of the answer instead of failing the call, so one user
    // comes back for two ids.
    const HttpAnswer users = calls->Call("GET", "/v1/user?ids=" + anaId + ",nobody", nullptr, bob);
    ASSERT_EQ(users.status, 200) << users.body;
    ASSERT_EQ(users.body["users"].size(), 1u);
    EXPECT_EQ(users.body["users"][0]["display_name"], "Ana");
    EXPECT_EQ(json::parse(users.body["users"][0]["avatar_url"].get<std::string>()), profile);
    EXPECT_EQ(
        calls->Call("PUT", "/v1/account", {{"avatar_url", std::string(5000, 'x')}}, ana).status,
        400);
}

TEST_P(AccountsTest, EachPlayersObjectsAreTheirOwn) {
    const std::string ana = SignIn("device-ana-0001");
    const std::string bob = SignIn("device-bob-0001");
    const json save = {{"collection", "save"}, {"key", "file"}, {"value", R"({"data":"aGk="})"}};
    ASSERT_EQ(calls->Call("PUT", "/v1/storage", {{"objects", {save}}}, ana).status, 200);
    // The ids name no owner; the token alone decides whose object is read or deleted. The
    // innermost braces make an object of pairs, and the pair around them an array of one.
    const json ids = {{"object_ids", {{{"collection", "save"}, {"key", "file"}}}}};
    EXPECT_EQ(calls->Call("POST", "/v1/storage/read", ids, ana).body["objects"][0]["value"],
              save["value"]);
    EXPECT_TRUE(calls->Call("POST", "/v1/storage/read", ids, bob).body["objects"].empty());

    json second = save;
    second["value"] = R"({"data":"aG8="})";
    calls->Call("PUT", "/v1/storage", {{"objects", {second}}}, ana);
    EXPECT_EQ(calls->Call("POST", "/v1/storage/read", ids, ana).body["objects"][0]["value"],
              second["value"]);
    calls->Call("POST", "/v1/storage/delete", ids, ana);
    EXPECT_TRUE(calls->Call("POST", "/v1/storage/read", ids, ana).body["objects"].empty());
}

TEST_P(AccountsTest, ServerFunctionsActOnlyForTheSessionsUser) {
    const std::string ana = SignIn("device-ana-0001");
    const std::string bob = SignIn("device-bob-0001");
    const std::string anaId = calls->Call("GET", "/v1/account", nullptr, ana).body["user"]["id"];
    // A player with nothing stored gets an empty object, not an error.
    EXPECT_EQ(calls->Rpc("get_user_Data", {{"userId", anaId}}, ana).body, json::object());
    EXPECT_EQ(calls->Rpc("get_user_statistics", {{"userId", anaId}}, ana).body, json::object());

    // Totals replace what was stored.
    for (int trophies : {5, 3}) {
        calls->Rpc("update_user_statistics",
                   {{"userId", anaId}, {"updates", {{"Trophy", trophies}}}}, ana);
    }
    // The 3 tells replacing from adding, which would leave 8, and from keeping the highest, which
    // would leave 5.
    EXPECT_EQ(calls->Rpc("get_user_statistics", {{"userId", anaId}}, ana).body,
              json({{"Trophy", 3}}));

    // Bob names Ana's id under his own token, and reading is refused just as writing is.
    for (const char* function :
         {"get_user_Data", "get_user_statistics", "update_user_statistics"}) {
        const HttpAnswer answer =
            calls->Rpc(function, {{"userId", anaId}, {"updates", {{"Trophy", 99}}}}, bob);
        EXPECT_EQ(answer.status, 403) << function;
    }
    EXPECT_EQ(
        calls->Rpc("update_group_metadata", {{"group_id", "any"}, {"metadata", "{}"}}, bob).status,
        403);
    EXPECT_EQ(calls->Rpc("no_such_function", json::object(), ana).status, 404);
}

TEST_P(AccountsTest, ServesTheTitleDataAndSaysWhetherTheDatabaseAnswers) {
    const std::string token = SignIn("device-ana-0001");
    const json titleData = calls->Rpc("get_title_data", json::object(), token).body;
    for (const char* key : {"PhotonSetting", "DollarExchangeRate", "ForceOptionalUpdate",
                            "VerifyPurchaseWithServerAddress", "MarketPurchaseFee", "BannerSetting",
                            "WinnerCoinWeekly", "OnlineGame"}) {
        // Must end the test on a missing key: `titleData` is const, and operator[] on a const
        // object has no defined result for a key that is absent.
        ASSERT_TRUE(titleData.contains(key)) << key;
        EXPECT_TRUE(titleData[key].is_string()) << key;
    }
    EXPECT_THAT(calls->Exchange("GET /health HTTP/1.1\r\nHost: x\r\n\r\n"),
                HasSubstr("database answers"));
}

TEST_P(AccountsTest, TheSocketNeedsASessionAndCarriesPushes) {
    const std::string token = SignIn("device-ana-0001");
    RawClient refused(server->url().port());
    EXPECT_THROW(refused.Upgrade("/v1/socket", "Authorization: Bearer nonsense\r\n"),
                 std::runtime_error);

    // A fresh connection, since the refused upgrade has used up the other one.
    RawClient socket(server->url().port());
    socket.Upgrade("/v1/socket", "Authorization: Bearer " + token + "\r\n");
    socket.Send(R"({"cid":"1","no_such_kind":{}})");
    const json answer = json::parse(socket.Receive().value());
    // The `cid` comes back so that a sender can match the answer to its message; an unknown kind
    // gets an error and not silence.
    EXPECT_EQ(answer["cid"], "1");
    EXPECT_EQ(answer["error"]["code"], 3);
    // An account read now says that the player is online.
    const std::string anaId = calls->Call("GET", "/v1/account", nullptr, token).body["user"]["id"];
    // `socket` must still be open here, as the player counts as online through it.
    EXPECT_TRUE(calls->Call("GET", "/v1/user?ids=" + anaId, nullptr, token)
                    .body["users"][0]["online"]
                    .get<bool>());
}

// A TEST_P suite runs only once it is instantiated; this gives every test above a Sqlite and a
// Postgres run.
ZIDU_ON_BOTH_ENGINES(AccountsTest);

}  // namespace
}  // namespace zidu
