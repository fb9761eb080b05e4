#pragma once

#include <string>
#include <vector>

#include "monetisation/store/billing.h"
#include "monetisation/store/price_table.h"
#include "monetisation/store/store_callback.h"

namespace zidu {

// The store module of the build's store: turns the purchasing layer's calls into the billing's,
// and the billing's events into reports to `biller`. Every purchase is consumed at once. A
// purchase is reported only once its receipt verifies with `publicKey`.
class MyKetInAppStore {
public:
    MyKetInAppStore(Billing& billing, std::string publicKey, PriceTable prices);
    ~MyKetInAppStore();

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
    void OnConsumed(const StorePurchase& purchase);

    Billing& billing_;
    const std::string publicKey_;
    const PriceTable prices_;
    StoreCallback* biller_ = nullptr;
    std::string productId_;  // of the purchase in progress
    bool productsRetrieved_ = false;
};

}  // namespace zidu
