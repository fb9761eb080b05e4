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
    void LookUpPurchases(const std::vector<std::string>& orderIds) override {
        calls.push_back("look up " + fmt::format("{}", fmt::join(orderIds, " ")));
    }
    std::vector<std::string> calls;
};

// The notes as a disk would keep them; a disk that fails refuses every write.
struct NotesOnDisk : UnpaidPurchases {
    std::vector<Purchase> Noted() override { return notes; }
    void Note(const std::vector<Purchase>& purchases) override {
        Write();
        for (const Purchase& purchase : purchases) {
            if (std::ranges::count(notes, purchase) == 0) {
                notes.push_back(purchase);
            }
        }
    }
    void Remove(const std::string& orderId) override {
        Write();
        std::erase_if(notes, [&](const Purchase& note) { return note.orderId == orderId; });
    }
    void Write() const {
        if (fails) {
            throw std::runtime_error("the disk is full");
        }
    }
    std::vector<std::string> OrderIds() const {
        std::vector<std::string> ids;
        std::ranges::transform(notes, std::back_inserter(ids), &Purchase::orderId);
        return ids;
    }

    std::vector<Purchase> notes;
    bool fails = false;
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
    NotesOnDisk unpaid;
    SandboxInAppStore store{billing, receipts.publicKey(),
                            PriceTable{{.id = "coin1", .price = 250'000}, {.id = "gem1"}}, unpaid};
    StorePurchasingAdapter adapter{store, unpaid};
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
    // Noted before the consume, and until each is paid.
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-1", "order-2"));
    billing.events.consumeSucceeded(Bought("coin1", 1));
    billing.events.consumeSucceeded(Bought("gem1", 2));
    EXPECT_EQ(adapter.NextRecovered(), "coin1");
    EXPECT_EQ(unpaid.notes.size(), 2u);

    // Each recovered purchase completes its transaction once, at once, with no purchase screen.
    EXPECT_EQ(Begin("coin1"), kSucceeded);
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-2"));
    EXPECT_EQ(Begin("gem1"), kSucceeded);
    EXPECT_EQ(adapter.NextRecovered(), std::nullopt);
    EXPECT_THAT(unpaid.notes, IsEmpty());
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
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-7"));
    EXPECT_FALSE(LastOutcome().has_value());
    billing.events.consumeSucceeded(Bought("coin1", 7));
    EXPECT_EQ(LastOutcome(), kSucceeded);
    EXPECT_THAT(unpaid.notes, IsEmpty());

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
    // Unpaid, it stays noted, for a receipt that verifies.
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-8"));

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
             // Consumed unnoted, it could be lost to a kill: it stays owned for a later start.
             Case{"a purchase that cannot be noted",
                  [this](FakeBilling& b) {
                      unpaid.fails = true;
                      b.events.purchaseSucceeded(Bought("coin1", 4));
                  }},
         }) {
        billing.calls.clear();
        unpaid.fails = false;
        Begin("coin1");
        stuck.answer(billing);
        EXPECT_TRUE(LastOutcome().has_value() && LastOutcome()->has_value()) << stuck.name;
        EXPECT_FALSE(adapter.PurchaseWaiting()) << stuck.name;
        EXPECT_THAT(billing.calls, ElementsAre("purchase coin1 a")) << stuck.name;
    }
}

// What a kill leaves: notes of purchases still owned, consumed unpaid, or unknown to the store.
TEST_F(StoreModuleTest, AtStartANotedPurchaseThatTheStoreConsumedIsPaidOnce) {
    unpaid.notes = {{"order-1", "coin1"}, {"order-5", "gem1"}, {"order-6", "gem1"}};
    billing.events.billingSupported();
    billing.events.queryPurchasesSucceeded({Bought("coin1", 1)});
    EXPECT_THAT(billing.calls, ElementsAre("initialize " + receipts.publicKey(), "query purchases",
                                           "consume coin1", "look up order-5 order-6"));
    StorePurchase consumed = Bought("gem1", 5);
    consumed.consumed = true;
    billing.events.lookUpPurchasesSucceeded({consumed});
    EXPECT_EQ(adapter.NextRecovered(), "gem1");
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-1", "order-5"));
    EXPECT_THAT(fmt::format("{}", fmt::join(lines, "\n")),
                HasSubstr("The store has no purchase of order order-6"));

    // Reported again, as by a consume that crossed the look-up, it is not held a second time.
    billing.events.consumeSucceeded(Bought("gem1", 5));
    billing.events.consumeSucceeded(Bought("coin1", 1));
    EXPECT_EQ(Begin("gem1"), kSucceeded);
    EXPECT_EQ(Begin("coin1"), kSucceeded);
    EXPECT_EQ(adapter.NextRecovered(), std::nullopt);
    EXPECT_THAT(unpaid.notes, IsEmpty());
}

TEST_F(StoreModuleTest, ProductsArePricedFromTheTable) {
    EXPECT_EQ(GetIRRPriceMetadata({{.id = "coin1", .price = 250'000}}, "coin1"), "250000 IRR");
    EXPECT_EQ(GetIRRPriceMetadata({}, "gem9"), "1000 IRR");
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace zidu
