/*
 * Plays signed-in players against a running backend: they buy, list, look up and consume
 * purchases, and the answers are checked by status and JSON body. A buyer pairs the fixture's
 * client with one player's token, so two buyers in one test show what each may touch of the
 * other's. A purchase is followed by the purchase token, order id, receipt and signature that
 * buying returned, which later calls must give back or accept. Each buyer signs in before its
 * first call, and a test that needs other title data starts the server again before that.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "monetisation/store/receipt_signature.h"
#include "protocol/backend/api.h"
#include "server/backend/backend_server.h"

namespace zidu {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;
using PurchasesTest = BackendServerTest;

// One signed-in player. It refers to the fixture's client rather than owning it, so the client has
// to outlive the buyer.
struct Buyer {
    const BackendCalls& calls;
    std::string token;

    HttpAnswer Buy(const std::string& product) const {
        return calls.Call("POST", "/v1/purchases",
                          {{"product_id", product}, {"developer_payload", "a"}}, token);
    }
    // Sends the tokens as a JSON array. An empty vector goes out as an empty array, which the
    // server answers with 400.
    HttpAnswer Consume(const std::vector<std::string>& tokens) const {
        return calls.Call("POST", "/v1/purchases/consume", {{"purchase_tokens", tokens}}, token);
    }
    json Owned() const { return calls.Call("GET", "/v1/purchases", nullptr, token).body; }
    // Takes JSON rather than a vector of strings, so that a test can also send lists of the wrong
    // type, such as one holding a number.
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
    // The receipt arrives as a string that holds JSON, because the signature covers its exact
    // bytes. It is parsed here only to look inside; the checks of the signature use the string as
    // it came.
    const json receipt = json::parse(bought.body["receipt"].get<std::string>());
    EXPECT_EQ(receipt["order_id"], bought.body["order_id"]);
    EXPECT_EQ(receipt["product_id"], "coin2");
    EXPECT_EQ(receipt["price"], 600000);
    EXPECT_FALSE(receipt.contains("purchase_token"));
    // Byte for byte as receipts were always spelled, members in the order of their names.
    EXPECT_EQ(bought.body["receipt"], receipt.dump());

    // The key that the server serves and logs verifies the receipt, and only that receipt.
    const std::string publicKey =
        calls->Call("GET", "/v1/purchases/key").body["public_key"].get<std::string>();
    EXPECT_THAT(server->Log(), HasSubstr(publicKey));
    EXPECT_TRUE(ReceiptSignedBy(publicKey, bought.body["receipt"].get<std::string>(),
                                bought.body["signature"].get<std::string>()));
    // Swaps one product id for another of the same length, so the forged receipt is still
    // well-formed JSON and differs in a single byte, 2 to 6. Only the signature can tell the two
    // apart.
    std::string forged = bought.body["receipt"];
    forged.replace(forged.find("coin2"), 5, "coin6");
    EXPECT_FALSE(ReceiptSignedBy(publicKey, forged, bought.body["signature"].get<std::string>()));

    // The buyer keeps its token from before the restart, so the calls below also need the sign-in
    // to outlast it.
    Start();  // the same database and keys
    EXPECT_EQ(calls->Call("GET", "/v1/purchases/key").body["public_key"], publicKey);
    const json owned = ana.Owned();
    // Stops the test unless there is exactly one purchase, since indexing past the end of a const
    // JSON array is undefined.
    ASSERT_EQ(owned["purchases"].size(), 1u);
    EXPECT_EQ(owned["purchases"][0]["purchase_token"], purchaseToken);
    EXPECT_EQ(owned["purchases"][0]["signature"], bought.body["signature"]);

    const HttpAnswer consumed = ana.Consume({purchaseToken});
    ASSERT_EQ(consumed.status, 200) << consumed.body;
    EXPECT_EQ(consumed.body["purchases"][0]["order_id"], bought.body["order_id"]);
    EXPECT_TRUE(ana.Owned()["purchases"].empty());
    // Checked last, once listing and consuming have both handled the token.
    EXPECT_THAT(server->Log(), Not(HasSubstr(purchaseToken)));
}

TEST_P(PurchasesTest, RefusesUnknownProductsOthersPurchasesAndReplayedTokens) {
    const Buyer ana{*calls, SignIn("device-ana-0001")};
    const Buyer bob{*calls, SignIn("device-bob-0001")};
    const std::string anas = ana.Buy("gem1").body["purchase_token"];
    const std::string bobs = bob.Buy("gem2").body["purchase_token"];
    // Ana's token is spent before the cases run, which is what makes her second try a replay (409)
    // rather than a first use.
    ASSERT_EQ(ana.Consume({anas}).status, 200);

    struct Case {
        std::string name;
        HttpAnswer answer;
        int status;
    };
    // The list is built before the loop starts, so the calls run in the order written and the loop
    // only compares stored answers. Another player's token gets the same 404 as a made-up one, so
    // the status doesn't reveal that it exists.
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
    // Bob's own token came first in that list and was good, yet he still owns the purchase: the
    // list is consumed whole or not at all. Ana's token is spent, but to Bob it is another
    // player's, hence 404 and not 409.
    EXPECT_EQ(bob.Owned()["purchases"].size(), 1u);
    EXPECT_EQ(bob.Consume({bobs}).status, 200);
}

TEST_P(PurchasesTest, LooksUpTheCallersOwnOrdersOwnedOrConsumed) {
    const Buyer ana{*calls, SignIn("device-ana-0001")};
    const Buyer bob{*calls, SignIn("device-bob-0001")};
    const json consumed = ana.Buy("gem1").body;
    const json owned = ana.Buy("coin1").body;
    const std::string bobs = bob.Buy("gem2").body["order_id"];
    // Leaves Ana with one order of each kind: gem1 consumed and coin1 still owned.
    ASSERT_EQ(ana.Consume({consumed["purchase_token"].get<std::string>()}).status, 200);

    // Another player's order and a made-up one are left out, as though neither existed.
    const HttpAnswer found =
        ana.LookUp({owned["order_id"], bobs, "no-such-order", consumed["order_id"]});
    ASSERT_EQ(found.status, 200) << found.body;
    // Of four ids asked for, two come back, in the order of the request and not of the buying:
    // coin1 was bought second but is asked for first.
    ASSERT_EQ(found.body["purchases"].size(), 2u);
    EXPECT_EQ(found.body["purchases"][0]["order_id"], owned["order_id"]);
    EXPECT_EQ(found.body["purchases"][0]["consumed"], false);
    EXPECT_EQ(found.body["purchases"][1]["order_id"], consumed["order_id"]);
    EXPECT_EQ(found.body["purchases"][1]["consumed"], true);
    // Still signed, so the game can tell it from one made up.
    EXPECT_EQ(found.body["purchases"][1]["signature"], consumed["signature"]);
    EXPECT_EQ(ana.Owned()["purchases"].size(), 1u);  // a look-up changes nothing

    // In turn: an empty list, an id that is not text, an id one byte over the limit, and a list
    // one entry over the limit, which look-ups share with consuming.
    for (const json& refused :
         {json::array(), json{7}, json{std::string(api::kMaxOrderIdBytes + 1, 'x')},
          json(std::vector<std::string>(api::kMaxPurchasesPerConsume + 1, "order"))}) {
        EXPECT_EQ(ana.LookUp(refused).status, 400) << refused;
    }
    // With no token the call is refused outright, not answered with an empty list.
    EXPECT_EQ(calls->Call("POST", "/v1/purchases/lookup", {{"order_ids", {bobs}}}).status, 401);
}

// The operator writes the price table by hand: a row that names no product, or no price, sells
// nothing and stops no other row from selling.
TEST_P(PurchasesTest, APriceRowThatIsNotAProductIsPassedOver) {
    // The rows fail in different ways: an id that is not text, a price that is not a number, and
    // an entry that is not an object. The bad coin1 row stands before the good one, so passing
    // over a row must not rule out its id for later rows.
    const json table = json::array({{{"id", 5}, {"price", 100}},
                                    {{"id", "coin1"}, {"price", "free"}},
                                    {{"id", "coin1"}, {"price", 250000}},
                                    "gem1"});
    const QString titleData = folder.filePath("title.json");
    // The table is stored as text inside the title data, hence the dump within the outer object.
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the server starts.
    std::ofstream(titleData.toStdString()) << json{{"ProductPrices", table.dump()}};
    Start({"--title-data", titleData});
    const Buyer ana{*calls, SignIn("device-ana-0001")};
    // Exactly one product is listed, so the table stands in place of the fifteen seen in the first
    // test. Its row gives no price text, which leaves that member empty rather than missing.
    EXPECT_EQ(calls->Call("GET", "/v1/purchases/products", nullptr, ana.token).body["products"],
              (json{{{"id", "coin1"}, {"price", 250000}, {"price_string", ""}}}));
    const HttpAnswer bought = ana.Buy("coin1");
    ASSERT_EQ(bought.status, 200) << bought.body;
    EXPECT_EQ(json::parse(bought.body["receipt"].get<std::string>())["price"], 250000);
    // The numeric id 5 is not turned into the text "5", so that product can't be bought either.
    EXPECT_EQ(ana.Buy("5").status, 404);
}

// Tests declared with TEST_P run only once their suite is instantiated, so without this line none
// of the above would run.
ZIDU_ON_BOTH_ENGINES(PurchasesTest);

}  // namespace
}  // namespace zidu
