/*
 * Drives StorePurchases against a fake backend that leaves each call open until a test answers or
 * refuses it, so every step of a purchase can be checked on its own. Signing in leads to a query
 * of owned purchases and then a consume of them; a new purchase goes through buy, note, consume
 * and a check of the receipt before it counts as paid. The notes in NotesOnDisk are what survives
 * a kill, so the tests compare them with the calls made and the outcomes reported. The fixture
 * shares one backend, one set of notes and the captured log among these parts.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <deque>

#include "monetisation/store/price_table.h"
#include "monetisation/store/store_purchases.h"
#include "protocol/backend/json.h"
#include "protocol/backend/purchases.h"
#include "server/backend/purchases/receipts.h"
#include "support/backend_fakes.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Outcome = std::optional<std::optional<std::string>>;  // none while the purchase waits
// The outer optional holds a value, so the purchase has ended, and the inner one is empty, so
// there was no error. A failure holds its text in the inner one.
const Outcome kSucceeded{std::optional<std::string>()};

// The notes as a disk would keep them; a disk that fails refuses every write.
struct NotesOnDisk : UnpaidPurchases {
    std::vector<Purchase> Noted() override { return notes; }
    // Writing comes first, so a failing disk throws before any note is added. A purchase already
    // noted is skipped, so noting it again at a later start leaves one entry.
    void Note(const std::vector<Purchase>& purchases) override {
        Write();
        for (const Purchase& purchase : purchases) {
            if (std::ranges::count(notes, purchase) == 0) {
                notes.push_back(purchase);
            }
        }
    }
    // An order that was never noted removes nothing, but it still throws when the disk fails.
    void Remove(const std::string& orderId) override {
        Write();
        std::erase_if(notes, [&](const Purchase& note) { return note.orderId == orderId; });
    }
    void Write() const {
        if (fails) {
            throw std::runtime_error("the disk is full");
        }
    }
    // The ids keep the order in which they were noted, which the ElementsAre checks depend on.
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
        // The sink captures this fixture, so the destructor must put the previous one back before
        // the members it writes to are gone.
        previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
        // This only registers the callback: the count stays at 0 until a test calls
        // backend.signIn(), so each test chooses when the store opens.
        purchases.Initialize([this] { ++initialized; });
    }
    ~StoreModuleTest() override { Log::SetSink(previousSink); }

    // A purchase as the server would sign it, or with a receipt that it did not sign.
    StorePurchase Bought(const std::string& productId, int order, bool signedByStore = true) const {
        // Order id and token both come from the number, so 7 gives order-7 and secret-token-7, and
        // two calls with the same arguments describe the same purchase.
        StorePurchase purchase{.orderId = fmt::format("order-{}", order),
                               .productId = productId,
                               .developerPayload = "a",
                               .purchaseToken = fmt::format("secret-token-{}", order)};
        // The receipt repeats the order and product inside the signed text. Changing a field of
        // the purchase afterwards leaves the signature valid but makes the two disagree.
        purchase.receipt = api::Encode(api::Receipt{.orderId = purchase.orderId,
                                                    .productId = productId,
                                                    .userId = "player",
                                                    .developerPayload = "a",
                                                    .price = 250'000});
        // The other key gives a well-formed signature that does not match the public key handed to
        // the store.
        purchase.signature = (signedByStore ? receipts : otherReceipts).Sign(purchase.receipt);
        return purchase;
    }

    // Begins the economy's purchase of a product, and tells how it ended.
    Outcome Begin(const std::string& productId) {
        // The callback may run inside BeginPurchase or long after Begin has returned, so the
        // callback and the fixture share ownership of the slot it writes to.
        auto ended = std::make_shared<Outcome>();
        purchases.BeginPurchase(productId, [ended](auto error) { *ended = error; });
        outcomes.push_back(ended);
        // A snapshot: a purchase that waits for the backend returns none here, and its end is read
        // later through LastOutcome.
        return *ended;
    }
    // Needs at least one earlier Begin, as back() on an empty vector is undefined.
    const Outcome& LastOutcome() const { return *outcomes.back(); }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // keys are made in it, and the backend and notes must outlive the store that works with them.
    QTemporaryDir keys;
    server::Receipts receipts = server::Receipts::FromKeyFile(keys.filePath("a").toStdString());
    // A second file gives a second key, for receipts that must not verify.
    server::Receipts otherReceipts =
        server::Receipts::FromKeyFile(keys.filePath("b").toStdString());
    FakeStoreBackend backend;
    NotesOnDisk unpaid;
    // The player confirms every purchase.
    StorePurchases purchases{
        backend, receipts.publicKey(), unpaid,
        [](const std::string&, std::function<void(bool)> answer) { answer(true); }};
    int initialized = 0;
    std::vector<std::string> lines, errors;
    std::vector<std::shared_ptr<Outcome>> outcomes;
    Log::Sink previousSink;
};

TEST_F(StoreModuleTest, AtStartOwnedPurchasesAreConsumedInOneCallAndHeldUntilBought) {
    EXPECT_FALSE(purchases.IsInitialized());
    backend.signIn();
    EXPECT_EQ(initialized, 1);
    purchases.Initialize([this] { ++initialized; });
    EXPECT_EQ(initialized, 2);  // a second start only reports success
    backend.Answer("owned", {Bought("coin1", 1), Bought("gem1", 2)});
    EXPECT_THAT(backend.calls, ElementsAre("owned", "consume secret-token-1 secret-token-2"));
    // Noted before the consume, and until each is paid.
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-1", "order-2"));
    backend.Answer("consume", {Bought("coin1", 1), Bought("gem1", 2)});
    // Asking does not take the purchase: the notes below still hold both, and the Begin that
    // follows still finds it.
    EXPECT_EQ(purchases.NextRecovered(), "coin1");
    EXPECT_EQ(unpaid.notes.size(), 2u);

    // Each recovered purchase completes its transaction once, at once, with no purchase screen.
    EXPECT_EQ(Begin("coin1"), kSucceeded);
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-2"));
    EXPECT_EQ(Begin("gem1"), kSucceeded);
    EXPECT_EQ(purchases.NextRecovered(), std::nullopt);
    EXPECT_THAT(unpaid.notes, IsEmpty());
    // Still only the owned query and the consume, so neither Begin opened a purchase with the
    // store.
    EXPECT_EQ(backend.calls.size(), 2u);
    // Both held purchases are used up, so the same product now has to be bought, and waits for an
    // answer.
    Begin("coin1");
    EXPECT_EQ(backend.calls.back(), "buy coin1 a");
    EXPECT_FALSE(LastOutcome().has_value());
}

TEST_F(StoreModuleTest, APurchaseSucceedsOnlyOnceConsumedWithAReceiptOfTheStore) {
    backend.signIn();
    backend.Answer("owned", std::vector<StorePurchase>{});
    Begin("coin1");
    backend.Answer("buy", {Bought("coin1", 7)});
    EXPECT_EQ(backend.calls.back(), "consume secret-token-7");
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-7"));
    // Being sold is not enough; the outcome waits for the consume's answer, whose receipt is what
    // gets checked.
    EXPECT_FALSE(LastOutcome().has_value());
    backend.Answer("consume", {Bought("coin1", 7)});
    EXPECT_EQ(LastOutcome(), kSucceeded);
    EXPECT_THAT(unpaid.notes, IsEmpty());

    // A receipt that another key signed, or that was changed, pays nothing.
    Begin("coin1");
    backend.Answer("buy", {Bought("coin1", 8)});
    backend.Answer("consume", {Bought("coin1", 8, false)});
    ASSERT_TRUE(LastOutcome().has_value());
    EXPECT_EQ(LastOutcome(), "the receipt does not verify");
    // Its signature is genuine, but the signed text names coin1 while the purchase claims gem1.
    StorePurchase changed = Bought("coin1", 9);
    changed.productId = "gem1";
    Begin("gem1");
    backend.Answer("buy", {changed});
    backend.Answer("consume", {changed});
    EXPECT_EQ(LastOutcome(), "the receipt does not verify");
    EXPECT_EQ(errors.size(), 2u);
    // Refused receipts are not held as recovered either, so no later Begin can be paid from them.
    EXPECT_EQ(purchases.NextRecovered(), std::nullopt);
    // Unpaid, they stay noted, for a receipt that verifies.
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-8", "order-9"));

    // The log names the purchases, and never their tokens.
    EXPECT_THAT(fmt::format("{}", fmt::join(lines, "\n")),
                testing::AllOf(HasSubstr("The store sold {productId: coin1, orderId: order-7, "
                                         "developerPayload: a}"),
                               HasSubstr("The store consumed "), Not(HasSubstr("secret-token"))));
}

TEST_F(StoreModuleTest, WhatReportsNothingDoesNotHoldUpTheNextPurchase) {
    struct Case {
        std::string name;
        std::function<void()> answer;
        std::vector<std::string> calls;
    };
    backend.signIn();
    backend.Answer("owned", std::vector<StorePurchase>{});
    for (const Case& stuck : {
             Case{"a payload that is not ours",
                  [this] {
                      // The store asked with payload "a", so a purchase carrying "b" is neither
                      // noted nor consumed, and the only call is the buy.
                      StorePurchase other = Bought("coin1", 3);
                      other.developerPayload = "b";
                      backend.Answer("buy", {other});
                  },
                  {"buy coin1 a"}},
             Case{"a failed consume",
                  [this] {
                      backend.Answer("buy", {Bought("coin1", 5)});
                      backend.Refuse("consume", "busy");
                  },
                  {"buy coin1 a", "consume secret-token-5"}},
             Case{
                 "a failed purchase", [this] { backend.Refuse("buy", "cancel"); }, {"buy coin1 a"}},
             // Consumed unnoted, it could be lost to a kill: it stays owned for a later start.
             Case{"a purchase that cannot be noted",
                  [this] {
                      // Note throws before the consume is asked, which is why no consume appears
                      // among the expected calls.
                      unpaid.fails = true;
                      backend.Answer("buy", {Bought("coin1", 4)});
                  },
                  {"buy coin1 a"}},
         }) {
        // Each case compares the whole list, so it must start empty, and a disk failure from one
        // case must not reach another.
        backend.calls.clear();
        unpaid.fails = false;
        Begin("coin1");
        stuck.answer();
        // Both levels are needed: the outer value says that the purchase ended, the inner one that
        // it ended with an error.
        EXPECT_TRUE(LastOutcome().has_value() && LastOutcome()->has_value()) << stuck.name;
        EXPECT_FALSE(purchases.PurchaseWaiting()) << stuck.name;
        EXPECT_EQ(backend.calls, stuck.calls) << stuck.name;
        EXPECT_THAT(backend.unanswered, IsEmpty()) << stuck.name;
    }
}

// What a kill leaves: notes of purchases still owned, consumed unpaid, or unknown to the store.
TEST_F(StoreModuleTest, AtStartANotedPurchaseThatTheStoreConsumedIsPaidOnce) {
    // In turn: order-1 is still owned, order-5 was consumed but not paid, and order-6 is unknown
    // to the store.
    unpaid.notes = {{"order-1", "coin1"}, {"order-5", "gem1"}, {"order-6", "gem1"}};
    backend.signIn();
    backend.Answer("owned", {Bought("coin1", 1)});
    // Owned purchases are consumed; noted ones that the owned list lacks are looked up together in
    // one call.
    EXPECT_THAT(backend.calls,
                ElementsAre("owned", "consume secret-token-1", "look up order-5 order-6"));
    StorePurchase consumed = Bought("gem1", 5);
    // The look-up reports it as already consumed, so it can be held for payment without another
    // consume.
    consumed.consumed = true;
    backend.Answer("look up", {consumed});
    EXPECT_EQ(purchases.NextRecovered(), "gem1");
    // The unknown order-6 loses its note, so it will not be looked up at every start.
    EXPECT_THAT(unpaid.OrderIds(), ElementsAre("order-1", "order-5"));
    EXPECT_THAT(fmt::format("{}", fmt::join(lines, "\n")),
                HasSubstr("The store has no purchase of order order-6"));

    // Reported again, as by a consume that crossed the look-up, it is not held a second time.
    backend.Answer("consume", {Bought("gem1", 5), Bought("coin1", 1)});
    EXPECT_EQ(Begin("gem1"), kSucceeded);
    EXPECT_EQ(Begin("coin1"), kSucceeded);
    // Had the second report of order-5 been held as well, gem1 would still be waiting here.
    EXPECT_EQ(purchases.NextRecovered(), std::nullopt);
    EXPECT_THAT(unpaid.notes, IsEmpty());
}

// Nothing it sold could be verified.
TEST_F(StoreModuleTest, WithoutTheStoresKeyItNeverOpens) {
    FakeStoreBackend keyless;
    StorePurchases store{keyless, "", unpaid, [](auto&, auto) { FAIL() << "asked to confirm"; }};
    store.Initialize([] { FAIL() << "ready"; });
    // The store registered no sign-in callback, so a later sign-in could not open it either.
    EXPECT_FALSE(keyless.signIn);
    EXPECT_FALSE(store.IsInitialized());
}

TEST_F(StoreModuleTest, ProductsArePricedFromTheTable) {
    EXPECT_EQ(GetIRRPriceMetadata({{.id = "coin1", .price = 250'000}}, "coin1"), "250000 IRR");
    // A product that the table lacks gets the fallback price, and no error is logged.
    EXPECT_EQ(GetIRRPriceMetadata({}, "gem9"), "1000 IRR");
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace zidu
