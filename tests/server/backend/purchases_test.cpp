#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <thread>

#include "monetisation/store/receipt_signature.h"
#include "protocol/backend/api.h"
#include "server/backend/backend_server.h"
#include "support/harness/patience.h"

namespace zidu {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;
using PurchasesTest = BackendServerTest;

struct Buyer {
    const BackendCalls& calls;
    std::string token;

    HttpAnswer Buy(const std::string& product) const {
        return calls.Call("POST", "/v1/purchases",
                          {{"product_id", product}, {"developer_payload", "a"}}, token);
    }
    HttpAnswer Consume(const std::vector<std::string>& tokens) const {
        return calls.Call("POST", "/v1/purchases/consume", {{"purchase_tokens", tokens}}, token);
    }
    json Owned() const { return calls.Call("GET", "/v1/purchases", nullptr, token).body; }
    HttpAnswer LookUp(const json& orderIds) const {
        return calls.Call("POST", "/v1/purchases/lookup", {{"order_ids", orderIds}}, token);
    }
};

TEST_P(PurchasesTest, APurchaseIsOwnedAcrossARestartUntilConsumedOnce) {
    const Buyer ana{*calls, SignIn("device-ana-0001")};
    const json products = calls->Call("GET", "/v1/purchases/products", nullptr, ana.token).body;
    // Twelve packs and the three passes of the tile pass.
    ASSERT_EQ(products["products"].size(), 15u);
    EXPECT_EQ(products["products"][0],
              (json{{"id", "coin1"}, {"price", 250000}, {"price_string", "250,000 IRR"}}));

    const HttpAnswer bought = ana.Buy("coin2");
    ASSERT_EQ(bought.status, 200) << bought.body;
    const std::string purchaseToken = bought.body["purchase_token"];
    const json receipt = json::parse(bought.body["receipt"].get<std::string>());
    EXPECT_EQ(receipt["order_id"], bought.body["order_id"]);
    EXPECT_EQ(receipt["product_id"], "coin2");
    EXPECT_EQ(receipt["price"], 600000);
    EXPECT_FALSE(receipt.contains("purchase_token"));

    // The key that the server serves and logs verifies the receipt, and only that receipt.
    const std::string publicKey =
        calls->Call("GET", "/v1/purchases/key").body["public_key"].get<std::string>();
    EXPECT_THAT(server->Log(), HasSubstr(publicKey));
    EXPECT_TRUE(ReceiptSignedBy(publicKey, bought.body["receipt"].get<std::string>(),
                                bought.body["signature"].get<std::string>()));
    std::string forged = bought.body["receipt"];
    forged.replace(forged.find("coin2"), 5, "coin6");
    EXPECT_FALSE(ReceiptSignedBy(publicKey, forged, bought.body["signature"].get<std::string>()));

    Start();  // the same database and keys
    EXPECT_EQ(calls->Call("GET", "/v1/purchases/key").body["public_key"], publicKey);
    const json owned = ana.Owned();
    ASSERT_EQ(owned["purchases"].size(), 1u);
    EXPECT_EQ(owned["purchases"][0]["purchase_token"], purchaseToken);
    EXPECT_EQ(owned["purchases"][0]["signature"], bought.body["signature"]);

    const HttpAnswer consumed = ana.Consume({purchaseToken});
    ASSERT_EQ(consumed.status, 200) << consumed.body;
    EXPECT_EQ(consumed.body["purchases"][0]["order_id"], bought.body["order_id"]);
    EXPECT_TRUE(ana.Owned()["purchases"].empty());
    EXPECT_THAT(server->Log(), Not(HasSubstr(purchaseToken)));
}

TEST_P(PurchasesTest, RefusesUnknownProductsOthersPurchasesAndReplayedTokens) {
    const Buyer ana{*calls, SignIn("device-ana-0001")};
    const Buyer bob{*calls, SignIn("device-bob-0001")};
    const std::string anas = ana.Buy("gem1").body["purchase_token"];
    const std::string bobs = bob.Buy("gem2").body["purchase_token"];
    ASSERT_EQ(ana.Consume({anas}).status, 200);

    struct Case {
        std::string name;
        HttpAnswer answer;
        int status;
    };
    for (const Case& refused : {
             Case{"unknown product", ana.Buy("diamond1"), 404},
             Case{"another player's purchase", ana.Consume({bobs}), 404},
             Case{"a replayed token", ana.Consume({anas}), 409},
             Case{"a made-up token", ana.Consume({anas + "x"}), 404},
             Case{"no tokens", ana.Consume({}), 400},
         }) {
        EXPECT_EQ(refused.answer.status, refused.status) << refused.name << refused.answer.body;
    }
    // A refused call consumes none of what it named.
    EXPECT_EQ(bob.Consume({bobs, anas}).status, 404);
    EXPECT_EQ(bob.Owned()["purchases"].size(), 1u);
    EXPECT_EQ(bob.Consume({bobs}).status, 200);
}

TEST_P(PurchasesTest, LooksUpTheCallersOwnOrdersOwnedOrConsumed) {
    const Buyer ana{*calls, SignIn("device-ana-0001")};
    const Buyer bob{*calls, SignIn("device-bob-0001")};
    const json consumed = ana.Buy("gem1").body;
    const json owned = ana.Buy("coin1").body;
    const std::string bobs = bob.Buy("gem2").body["order_id"];
    ASSERT_EQ(ana.Consume({consumed["purchase_token"].get<std::string>()}).status, 200);

    // Another player's order and a made-up one are left out, as though neither existed.
    const HttpAnswer found =
        ana.LookUp({owned["order_id"], bobs, "no-such-order", consumed["order_id"]});
    ASSERT_EQ(found.status, 200) << found.body;
    ASSERT_EQ(found.body["purchases"].size(), 2u);
    EXPECT_EQ(found.body["purchases"][0]["order_id"], owned["order_id"]);
    EXPECT_EQ(found.body["purchases"][0]["consumed"], false);
    EXPECT_EQ(found.body["purchases"][1]["order_id"], consumed["order_id"]);
    EXPECT_EQ(found.body["purchases"][1]["consumed"], true);
    // Still signed, so the game can tell it from one made up.
    EXPECT_EQ(found.body["purchases"][1]["signature"], consumed["signature"]);
    EXPECT_EQ(ana.Owned()["purchases"].size(), 1u);  // a look-up changes nothing

    for (const json& refused :
         {json::array(), json{7}, json{std::string(api::kMaxOrderIdBytes + 1, 'x')},
          json(std::vector<std::string>(api::kMaxPurchasesPerConsume + 1, "order"))}) {
        EXPECT_EQ(ana.LookUp(refused).status, 400) << refused;
    }
    EXPECT_EQ(calls->Call("POST", "/v1/purchases/lookup", {{"order_ids", {bobs}}}).status, 401);
}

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

    const json events = calls->Call("GET", "/v1/analytics", nullptr, ana).body["events"];
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "Resign");
    EXPECT_EQ(events[1]["parameters"], "120");
    EXPECT_EQ(events[2]["parameters"][0]["double"], 4.5);
    const auto after = events[1]["seq"].get<std::int64_t>();
    EXPECT_EQ(calls->Call("GET", "/v1/analytics?after=" + std::to_string(after), nullptr, ana)
                  .body["events"]
                  .size(),
              1u);
    // A position that does not read is refused, not taken as the start.
    EXPECT_EQ(calls->Call("GET", "/v1/analytics?after=1x", nullptr, ana).status, 400);

    const json one = {{"kind", "event"}, {"name", "x"}, {"parameters", nullptr}, {"time_ms", 1}};
    json otherKind = one;
    otherKind["kind"] = "other";
    json noParameters = one;
    noParameters.erase("parameters");
    for (const json& refused :
         {json{{"events", json::array()}}, json{{"events", {otherKind}}},
          json{{"events", {noParameters}}}, json{{"events", std::vector<json>(101, one)}}}) {
        EXPECT_EQ(calls->Call("POST", "/v1/analytics", refused, ana).status, 400) << refused;
    }
    EXPECT_EQ(calls->Call("POST", "/v1/analytics", first).status, 401);
}

// A player keeps their newest events, so many and for so long.
TEST_P(AnalyticsTest, KeepsOnlyEachPlayersNewestEventsAndNoneOlderThanItsHours) {
    Start({"--max-analytics-events-per-user", "5", "--max-analytics-hours", "1"});
    const std::string ana = SignIn("device-ana-0001");
    const std::string bob = SignIn("device-bob-0001");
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
    EXPECT_EQ(names(ana), (std::vector<std::string>{"4", "5", "6", "7", "8"}));
    EXPECT_EQ(names(bob), (std::vector<std::string>{"100", "101"}));

    // The server deletes them within a second or so; a later event stays.
    MoveClock(1.01);
    send(bob, 200, 1);
    for (const QDeadlineTimer limit(kPatience); !names(ana).empty();) {
        ASSERT_FALSE(limit.hasExpired());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(names(bob), (std::vector<std::string>{"200"}));
}

ZIDU_ON_BOTH_ENGINES(PurchasesTest);
ZIDU_ON_BOTH_ENGINES(AnalyticsTest);

}  // namespace
}  // namespace zidu
