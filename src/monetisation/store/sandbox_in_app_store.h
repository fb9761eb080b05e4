#pragma once

#include <set>
#include <string>
#include <vector>

#include "monetisation/store/billing.h"
#include "monetisation/store/price_table.h"
#include "monetisation/store/store_callback.h"
#include "monetisation/store/unpaid_purchases.h"

namespace zidu {

// The store module of the build's store: turns the purchasing layer's calls into the billing's,
// and the billing's events into reports to `biller`. Every purchase is consumed at once, once it
// is noted in `unpaid`. A purchase is reported only once its receipt verifies with `publicKey`,
// and only once in a run.
class SandboxInAppStore {
public:
    SandboxInAppStore(Billing& billing, std::string publicKey, PriceTable prices,
                      UnpaidPurchases& unpaid);
    ~SandboxInAppStore();

    void Initialize(StoreCallback& callback);
    // Every product of the price table, priced from it.
    void RetrieveProducts();
    // The payload sent is always `payload`, whatever the caller passes.
    void Purchase(const std::string& productId);
    void FinishTransaction(const std::string& productId, const std::string& transactionId);

    bool isDebug = false;
    std::string payload = "a";

private:
    void Subscribe();
    // False, with the error logged, when the notes could not be written: then nothing may be
    // consumed.
    bool Note(const std::vector<StorePurchase>& purchases);
    // Asks after the noted purchases that the store no longer has owned.
    void LookUpNoted(const std::vector<StorePurchase>& owned);
    void OnLookedUp(const std::vector<StorePurchase>& found);
    // Reports a consumed purchase whose receipt verifies.
    void Deliver(const StorePurchase& purchase);

    Billing& billing_;
    const std::string publicKey_;
    const PriceTable prices_;
    UnpaidPurchases& unpaid_;
    StoreCallback* biller_ = nullptr;
    std::string productId_;  // of the purchase in progress
    bool productsRetrieved_ = false;
    std::vector<std::string> lookingUp_;  // order ids
    std::set<std::string> delivered_;     // order ids
};

}  // namespace zidu
