/*
 * Carries out the store's billing calls as requests to the backend and reports each answer through
 * the callbacks in `events`. Initialize waits for the client's session before it announces
 * support. Queries and purchases fill `owned_` with purchase tokens, and ConsumeMultiple takes
 * tokens out of it, so a product can be consumed only after one of those has brought its token.
 * Look-ups leave `owned_` alone.
 */
#include "monetisation/store/sandbox_billing.h"

#include "platform/backend/backend_client.h"
#include "platform/engine/task.h"

namespace zidu {

// A missing key reads as empty or as not consumed. A `purchase` that is no object, or a key that
// holds another type, makes `value` throw instead.
StorePurchase PurchaseFromJson(const nlohmann::json& purchase) {
    return {purchase.value("product_id", ""),     purchase.value("order_id", ""),
            purchase.value("purchase_token", ""), purchase.value("developer_payload", ""),
            purchase.value("receipt", ""),        purchase.value("signature", ""),
            purchase.value("consumed", false)};
}

namespace {

// Covers both ways an answer fails: the backend reported an error, or it answered without one but
// in a shape the caller cannot read.
std::string Why(const BackendResult& result) {
    return result.error ? result.error->message : "the answer is not the store's";
}

// The answer's list of purchases, or none when the answer has none.
std::optional<std::vector<StorePurchase>> PurchasesOf(const BackendResult& result) {
    // The order matters: `contains` is false for anything but an object, and the const `[]` may
    // only be used on a key that exists.
    if (!result || !result.value.contains("purchases") || !result.value["purchases"].is_array()) {
        return std::nullopt;
    }
    std::vector<StorePurchase> purchases;
    for (const auto& purchase : result.value["purchases"]) {
        purchases.push_back(PurchaseFromJson(purchase));
    }
    return purchases;
}

}  // namespace

SandboxBilling::SandboxBilling(BackendClient& client, Confirm confirm)
    : client_(client), confirm_(std::move(confirm)) {}

void SandboxBilling::Initialize(const std::string& publicKey) {
    // Initialising twice before the first answer still starts once.
    if (initializing_) {
        return;
    }
    // Never cleared, so one call per object takes effect, also when that call ends at the empty
    // key below.
    initializing_ = true;
    if (publicKey.empty()) {
        // Nothing it sold could be verified, so it sells nothing.
        events.billingNotSupported("there is no public key for the store's receipts");
        return;
    }
    // The object goes in as a parameter, not as a capture: the lambda is a temporary that is gone
    // after this statement, while a coroutine keeps its parameters for as long as it waits.
    Run([](SandboxBilling& billing) -> Task {
        co_await Until([&billing] { return billing.client_.session().has_value(); });
        // The callbacks may have been cleared during the wait, as the in-app store does when it is
        // destroyed.
        if (billing.events.billingSupported) {
            billing.events.billingSupported();
        }
    }(*this));
}

void SandboxBilling::QueryPurchases() {
    client_.Send("GET", "/v1/purchases", nullptr, [this](const BackendResult& result) {
        const auto purchases = PurchasesOf(result);
        if (!purchases) {
            events.queryPurchasesFailed(Why(result));
            return;
        }
        // Replaced only once a good answer is here, so a failed query keeps the tokens already
        // known. It is filled before the event because the subscriber consumes from within it, and
        // that needs the tokens.
        owned_.clear();
        for (const StorePurchase& purchase : *purchases) {
            owned_.emplace(purchase.productId, purchase.purchaseToken);
        }
        events.queryPurchasesSucceeded(*purchases);
    });
}

void SandboxBilling::Purchase(const std::string& productId, const std::string& developerPayload) {
    confirm_(productId, [this, productId, developerPayload](bool confirmed) {
        if (!confirmed) {
            events.purchaseFailed("the player cancelled the purchase");
            return;
        }
        client_.Send("POST", "/v1/purchases",
                     {{"product_id", productId}, {"developer_payload", developerPayload}},
                     [this](const BackendResult& result) {
                         // A purchase is answered by a single object, not by a list as the other
                         // calls are.
                         if (!result || !result.value.is_object()) {
                             events.purchaseFailed(Why(result));
                             return;
                         }
                         const StorePurchase purchase = PurchaseFromJson(result.value);
                         // Stored before the event, whose handler may consume this product at
                         // once.
                         owned_.emplace(purchase.productId, purchase.purchaseToken);
                         events.purchaseSucceeded(purchase);
                     });
    });
}

void SandboxBilling::ConsumeMultiple(const std::vector<std::string>& productIds) {
    nlohmann::json tokens = nlohmann::json::array();
    for (const std::string& productId : productIds) {
        // Each token found is also erased, so a product listed twice uses two purchases: with
        // "coin3" owned under t1 and t2, the ids {"coin3", "coin3"} send both tokens, not one of
        // them twice.
        const auto owned = owned_.find(productId);
        if (owned == owned_.end()) {
            events.consumeFailed("the player owns no " + productId);
            return;
        }
        tokens.push_back(owned->second);
        owned_.erase(owned);
    }
    client_.Send("POST", "/v1/purchases/consume", {{"purchase_tokens", tokens}},
                 [this](const BackendResult& result) {
                     const auto purchases = PurchasesOf(result);
                     if (!purchases) {
                         events.consumeFailed(Why(result));
                         return;
                     }
                     // One event for each purchase, unlike queries and look-ups, which report
                     // their whole list in one.
                     for (const StorePurchase& purchase : *purchases) {
                         events.consumeSucceeded(purchase);
                     }
                 });
}

// The purchases found may be consumed already; their `consumed` flag tells the subscriber which.
void SandboxBilling::LookUpPurchases(const std::vector<std::string>& orderIds) {
    client_.Send("POST", "/v1/purchases/lookup", {{"order_ids", orderIds}},
                 [this](const BackendResult& result) {
                     const auto purchases = PurchasesOf(result);
                     if (!purchases) {
                         events.lookUpPurchasesFailed(Why(result));
                         return;
                     }
                     events.lookUpPurchasesSucceeded(*purchases);
                 });
}

}  // namespace zidu
