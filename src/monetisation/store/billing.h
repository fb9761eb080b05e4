#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zidu {

// A purchase as the store's billing reports it.
struct StorePurchase {
    std::string productId;
    std::string orderId;
    std::string purchaseToken;  // a credential of the purchase: never written to a log
    std::string developerPayload;
    std::string receipt;    // the text that the signature covers
    std::string signature;  // by the store's key, base64url
    bool consumed = false;

    // For the log: everything but the token.
    std::string ToString() const;
};

// The events of the store's billing. Each is delivered at the start of a frame, before the
// systems run.
struct BillingEvents {
    std::function<void()> billingSupported;
    std::function<void(const std::string& error)> billingNotSupported;
    std::function<void(int purchases, int skus)> queryInventorySucceeded;
    std::function<void(const std::string& error)> queryInventoryFailed;
    std::function<void(int skus)> querySkuDetailsSucceeded;
    std::function<void(const std::string& error)> querySkuDetailsFailed;
    std::function<void(const std::vector<StorePurchase>& purchases)> queryPurchasesSucceeded;
    std::function<void(const std::string& error)> queryPurchasesFailed;
    std::function<void(const StorePurchase& purchase)> purchaseSucceeded;
    std::function<void(const std::string& error)> purchaseFailed;
    std::function<void(const StorePurchase& purchase)> consumeSucceeded;
    std::function<void(const std::string& error)> consumeFailed;
    std::function<void(const std::vector<StorePurchase>& purchases)> lookUpPurchasesSucceeded;
    std::function<void(const std::string& error)> lookUpPurchasesFailed;
};

// The store's billing: what the store module asks of it. Answers come as `events`.
class Billing {
public:
    virtual ~Billing() = default;

    virtual void Initialize(const std::string& publicKey) = 0;
    virtual void QueryPurchases() = 0;
    virtual void Purchase(const std::string& productId, const std::string& developerPayload) = 0;
    // One consume of several products; each consumed purchase is its own success.
    virtual void ConsumeMultiple(const std::vector<std::string>& productIds) = 0;
    // The player's purchases of these orders, owned or consumed; an order that the store does not
    // have as the player's is left out. At most api::kMaxPurchasesPerConsume orders.
    virtual void LookUpPurchases(const std::vector<std::string>& orderIds) = 0;

    BillingEvents events;
};

}  // namespace zidu
