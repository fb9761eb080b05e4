#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "monetisation/store/sandbox_in_app_store.h"
#include "platform/economy/transaction_manager.h"

namespace zidu {

// The economy library's way to the store. A purchase that the store reports with none waiting for
// it, such as one recovered at start, is held until the game buys its transaction, which this then
// completes at once: so it pays out exactly once, through the same path as any other. Once a
// purchase has paid out, its note in `unpaid` ends, in the write that saves the payment.
class StorePurchasingAdapter : public economy::PurchasingAdapter, private StoreCallback {
public:
    StorePurchasingAdapter(SandboxInAppStore& store, UnpaidPurchases& unpaid)
        : store_(store), unpaid_(unpaid) {}

    // A second call after the first succeeded only reports success again.
    void Initialize(std::function<void()> onSuccess, std::function<void(std::string)> onFailure);

    bool IsInitialized() const override { return isInitialized_; }
    void BeginPurchase(const std::string& productId, Finish finish) override;

    // The product of the oldest purchase that no transaction waited for, if any. The next
    // BeginPurchase of it completes at once.
    std::optional<std::string> NextRecovered() const;
    bool PurchaseWaiting() const { return waiting_.has_value(); }
    // The order id of the oldest completed purchase of a product not yet taken, for its analytics.
    std::optional<std::string> TakeOrderId(const std::string& productId);
    // Forgets one recovered purchase of a product that nothing sells.
    void DropRecovered(const std::string& productId);

private:
    struct Waiting {
        std::string productId;
        Finish finish;
    };
    struct Recovered {
        std::string productId;
        std::string orderId;
    };

    void OnProductsRetrieved(const std::vector<Product>& products) override;
    void OnPurchaseSucceeded(const std::string& productId, const std::string& receipt,
                             const std::string& transactionId) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& message) override;
    // Completes the transaction, which pays out, then ends the purchase's note.
    void Pay(const Finish& finish, const std::string& orderId);

    SandboxInAppStore& store_;
    UnpaidPurchases& unpaid_;
    bool isInitialized_ = false;
    bool initializing_ = false;
    std::function<void()> onSuccess_;
    std::function<void(std::string)> onFailure_;
    std::optional<Waiting> waiting_;
    std::deque<Recovered> unprocessed_;                          // oldest first
    std::deque<std::pair<std::string, std::string>> completed_;  // product and order ids
};

}  // namespace zidu
