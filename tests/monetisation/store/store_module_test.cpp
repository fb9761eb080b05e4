#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "monetisation/store/store_purchasing_adapter.h"
#include "server/backend/purchases/receipts.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Outcome = std::optional<std::optional<std::string>>;  // none while the purchase waits
const Outcome kSucceeded{std::optional<std::string>()};

// Records what the store module asks of the billing; the test answers with its events.
struct FakeBilling : Billing {
    void Initialize(const std::string& key) override { calls.push_back("initialize " + key); }
    void QueryPurchases() override { calls.push_back("query purchases"); }
    void Purchase(const std::string& productId, const std::string& payload) override {
        calls.push_back("purchase " + productId + " " + payload);
    }
    void ConsumeMultiple(const std::vector<std::string>& productIds) override {
        calls.push_back("consume " + fmt::format("{}", fmt::join(productIds, " ")));
    }
    std::vector<std::string> calls;
};

class StoreModuleTest : public EngineTest {
protected:
    StoreModuleTest() {
        previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
        adapter.Initialize([this] { ++initialized; }, nullptr);
    }
    ~StoreModuleTest() override { Log::SetSink(previousSink); }

    // A purchase as the server would sign it, or with a receipt that it did not sign.
    StorePurchase Bought(const std::string& productId, int order, bool signedByStore = true) const {
        StorePurchase purchase{productId, fmt::format("order-{}", order),
                               fmt::format("secret-token-{}", order), "a"};
        purchase.receipt =
            nlohmann::json{{"order_id", purchase.orderId}, {"product_id", productId}}.dump();
        purchase.signature = (signedByStore ? receipts : otherReceipts).Sign(purchase.receipt);
        return purchase;
    }

    // Begins the economy's purchase of a product, and tells how it ended.
    Outcome Begin(const std::string& productId) {
        auto ended = std::make_shared<Outcome>();
        adapter.BeginPurchase(productId, [ended](auto error) { *ended = error; });
        outcomes.push_back(ended);
        return *ended;
    }
    const Outcome& LastOutcome() const { return *outcomes.back(); }

    QTemporaryDir keys;
    server::Receipts receipts = server::Receipts::FromKeyFile(keys.filePath("a").toStdString());
    server::Receipts otherReceipts =
        server::Receipts::FromKeyFile(keys.filePath("b").toStdString());
    FakeBilling billing;
    MyKetInAppStore store{billing, receipts.publicKey(),
                          PriceTable{{.id = "coin1", .price = 250'000}, {.id = "gem1"}}};
    StorePurchasingAdapter adapter{store};
    int initialized = 0;
    std::vector<std::string> lines, errors;
    std::vector<std::shared_ptr<Outcome>> outcomes;
    Log::Sink previousSink;
};

TEST_F(StoreModuleTest, AtStartOwnedPurchasesAreConsumedInOneCallAndHeldUntilBought) {
    EXPECT_FALSE(adapter.IsInitialized());
    billing.events.billingSupported();
    EXPECT_EQ(initialized, 1);
    adapter.Initialize([this] { ++initialized; }, nullptr);
    EXPECT_EQ(initialized, 2);  // a second start only reports success
    billing.events.queryPurchasesSucceeded({Bought("coin1", 1), Bought("gem1", 2)});
    EXPECT_THAT(billing.calls, ElementsAre("initialize " + receipts.publicKey(), "query purchases",
                                           "consume coin1 gem1"));
    billing.events.consumeSucceeded(Bought("coin1", 1));
    billing.events.consumeSucceeded(Bought("gem1", 2));
    EXPECT_EQ(adapter.NextRecovered(), "coin1");

    // Each recovered purchase completes its transaction once, at once, with no purchase screen.
    EXPECT_EQ(Begin("coin1"), kSucceeded);
    EXPECT_EQ(Begin("gem1"), kSucceeded);
    EXPECT_EQ(adapter.NextRecovered(), std::nullopt);
    EXPECT_EQ(billing.calls.size(), 3u);
    Begin("coin1");
    EXPECT_EQ(billing.calls.back(), "purchase coin1 a");
    EXPECT_FALSE(LastOutcome().has_value());
}

TEST_F(StoreModuleTest, APurchaseSucceedsOnlyOnceConsumedWithAReceiptOfTheStore) {
    billing.events.billingSupported();
    Begin("coin1");
    billing.events.purchaseSucceeded(Bought("coin1", 7));
    EXPECT_EQ(billing.calls.back(), "consume coin1");
    EXPECT_FALSE(LastOutcome().has_value());
    billing.events.consumeSucceeded(Bought("coin1", 7));
    EXPECT_EQ(LastOutcome(), kSucceeded);

    // A receipt that another key signed, or that was changed, pays nothing.
    Begin("coin1");
    billing.events.purchaseSucceeded(Bought("coin1", 8));
    billing.events.consumeSucceeded(Bought("coin1", 8, false));
    ASSERT_TRUE(LastOutcome().has_value());
    EXPECT_EQ(LastOutcome(), "the receipt does not verify");
    StorePurchase changed = Bought("coin1", 9);
    changed.productId = "gem1";
    Begin("gem1");
    billing.events.consumeSucceeded(changed);
    EXPECT_EQ(LastOutcome(), "the receipt does not verify");
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(adapter.NextRecovered(), std::nullopt);

    // The log names the purchases, and never their tokens.
    EXPECT_THAT(fmt::format("{}", fmt::join(lines, "\n")),
                testing::AllOf(HasSubstr("purchaseSucceededEvent: {productId: coin1, orderId: "
                                         "order-7, developerPayload: a}"),
                               HasSubstr("consumePurchaseSucceededEvent: "),
                               Not(HasSubstr("secret-token"))));
}

TEST_F(StoreModuleTest, WhatReportsNothingDoesNotHoldUpTheNextPurchase) {
    struct Case {
        std::string name;
        std::function<void(FakeBilling&)> answer;
    };
    billing.events.billingSupported();
    for (const Case& stuck : {
             Case{"a payload that is not ours",
                  [this](FakeBilling& b) {
                      StorePurchase other = Bought("coin1", 3);
                      other.developerPayload = "b";
                      b.events.purchaseSucceeded(other);
                  }},
             Case{"a failed consume", [](FakeBilling& b) { b.events.consumeFailed("busy"); }},
             Case{"a failed purchase", [](FakeBilling& b) { b.events.purchaseFailed("cancel"); }},
         }) {
        billing.calls.clear();
        Begin("coin1");
        stuck.answer(billing);
        EXPECT_TRUE(LastOutcome().has_value() && LastOutcome()->has_value()) << stuck.name;
        EXPECT_FALSE(adapter.PurchaseWaiting()) << stuck.name;
        EXPECT_THAT(billing.calls, ElementsAre("purchase coin1 a")) << stuck.name;
    }
}

TEST_F(StoreModuleTest, ProductsArePricedFromTheTable) {
    EXPECT_EQ(GetIRRPriceMetadata({{.id = "coin1", .price = 250'000}}, "coin1"), "250000 IRR");
    EXPECT_EQ(GetIRRPriceMetadata({}, "gem9"), "1000 IRR");
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace zidu
