#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/backend/purchases.h"
#include "shell/services/backend_outcome.h"

namespace zidu {

// A purchase as the store's server keeps it. Its order id names it in the log and in analytics;
// its purchase token is a credential, never written to a log.
using StorePurchase = api::Purchase;

// The store's calls on the backend. Each answers once, on the frame loop, and never throws: with
// its purchases, or with why there are none (refused by the store, or lost on the way).
class IStoreBackend {
public:
    using Purchases = BackendOutcome<std::vector<StorePurchase>>;
    using Then = std::function<void(const Purchases&)>;
    using ThenBought = std::function<void(const BackendOutcome<StorePurchase>&)>;

    virtual ~IStoreBackend() = default;

    // Calls `then` once the player has a session, which every call needs.
    virtual void WhenSignedIn(std::function<void()> then) = 0;
    // The player's purchases that are not consumed yet.
    virtual void Owned(Then then) = 0;
    // Records a purchase of the product.
    virtual void Buy(const std::string& productId, const std::string& developerPayload,
                     ThenBought then) = 0;
    // Consumes the purchases of these tokens in one call, all or none; the answer holds those it
    // consumed.
    virtual void Consume(const std::vector<std::string>& purchaseTokens, Then then) = 0;
    // The player's purchases of these orders, owned or consumed; an order that the store does not
    // have as the player's is left out. At most api::kMaxPurchasesPerConsume orders.
    virtual void LookUp(const std::vector<std::string>& orderIds, Then then) = 0;
};

}  // namespace zidu
