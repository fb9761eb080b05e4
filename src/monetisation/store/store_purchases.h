#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "monetisation/store/unpaid_purchases.h"
#include "platform/economy/transaction_manager.h"
#include "platform/engine/owner.h"
#include "shell/services/store_backend.h"

namespace zidu {

// The one way of a store purchase, between the economy's transaction and the backend. The player
// confirms it, the backend records it, it is noted in `unpaid` and consumed at once, and it pays
// out once its receipt verifies with the store's key, and only once in a run. A purchase that
// arrives with no transaction waiting for it, such as one recovered at start, is held until the
// game buys its transaction, which it then completes at once: so it pays out through the same
// path as any other. Once a purchase has paid out, its note ends in the write that saves the
// payment.
class StorePurchases final : public economy::DeviceStore, private Owner {
public:
    // Asks the player to confirm the purchase of a product; `answer` is called once.
    using Confirm = std::function<void(const std::string& productId, std::function<void(bool)>)>;

    // `backend` and `unpaid` outlive this.
    StorePurchases(IStoreBackend& backend, std::string publicKey, UnpaidPurchases& unpaid,
                   Confirm confirm);

    // Ready once the player has a session, and never without the store's key, since nothing it
    // sold could be verified. Once ready, it consumes what the player owns and asks after what was
    // noted before. A call after it is ready only calls `onReady` again.
    void Initialize(std::function<void()> onReady);

    bool IsInitialized() const override { return ready_; }
    void BeginPurchase(const std::string& productId, Finish finish) override;

    // The product of the oldest purchase that no transaction waited for, if any. The next
    // BeginPurchase of it completes at once.
    std::optional<std::string> NextRecovered() const;
    bool PurchaseWaiting() const { return waiting_.has_value(); }
    // The order id of the oldest completed purchase of a product not yet taken, for its analytics.
    std::optional<std::string> TakeOrderId(const std::string& productId);
    // Forgets one recovered purchase of a product that nothing sells. Its note stays: a version
    // that sells the product pays it.
    void DropRecovered(const std::string& productId);

    // Sent with every purchase: one that comes back with another is not ours.
    std::string payload = "a";

private:
    struct Waiting {
        std::string productId;
        Finish finish;
    };
    struct Completed {
        std::string productId;
        std::string orderId;
    };

    // Calls `step` with the backend's answer unless this has gone by then.
    template <class... Args>
    std::function<void(Args...)> WhileAlive(void (StorePurchases::*step)(Args...)) {
        return [this, step, alive = token()](Args... args) {
            if (!alive.expired()) {
                (this->*step)(args...);
            }
        };
    }

    void OnSignedIn();
    void OnConfirmed(bool confirmed);
    void OnOwned(const IStoreBackend::Purchases& answer);
    void OnBought(const BackendOutcome<StorePurchase>& answer);
    void OnConsumed(const IStoreBackend::Purchases& answer);
    void OnLookedUp(const IStoreBackend::Purchases& answer);

    // False, with the error logged, when the notes could not be written: then nothing may be
    // consumed.
    bool Note(const std::vector<StorePurchase>& purchases);
    void Consume(const std::vector<StorePurchase>& purchases);
    // Asks after the noted purchases that the store no longer has owned.
    void LookUpNoted(const std::vector<StorePurchase>& owned);
    // Pays a consumed purchase whose receipt verifies, once.
    void Deliver(const StorePurchase& purchase);
    // Completes the transaction, which pays out, then ends the purchase's note.
    void Pay(const Finish& finish, const std::string& orderId);
    // Ends the waiting purchase, if any, so that it does not hold up later ones.
    void FailWaiting(const std::string& error);

    IStoreBackend& backend_;
    const std::string publicKey_;
    UnpaidPurchases& unpaid_;
    const Confirm confirm_;
    bool starting_ = false;
    bool ready_ = false;
    std::function<void()> onReady_;
    std::optional<Waiting> waiting_;
    std::vector<std::string> lookingUp_;  // order ids
    std::set<std::string> delivered_;     // order ids
    std::deque<Completed> recovered_;     // oldest first
    std::deque<Completed> completed_;     // not yet taken for analytics
};

}  // namespace zidu
