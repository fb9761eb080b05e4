#pragma once

#include <functional>
#include <optional>

#include "platform/economy/inventory.h"
#include "platform/economy/wallet.h"

namespace zidu::economy {

// How a transaction ended, once it has.
struct Deferred {
    bool isDone = false;
    std::optional<std::string> error;
};

// What the economy needs of the device's store, which pays out a transaction bought for real money.
class DeviceStore {
public:
    using Finish = std::function<void(std::optional<std::string> error)>;

    virtual ~DeviceStore() = default;
    virtual bool IsInitialized() const = 0;
    // Calls `finish` once, unless the economy has gone by then.
    virtual void BeginPurchase(const std::string& productId, Finish finish) = 0;
};

// Applies a transaction whole or not at all.
class TransactionManager {
public:
    using ItemIds = std::vector<std::string>;
    using Problems = std::vector<std::string>;

    // Without a store, every store purchase is refused.
    TransactionManager(Wallet& wallet, Inventory& inventory, DeviceStore* store)
        : wallet_(wallet), inventory_(inventory), store_(store) {}

    // One line for each cost that the player cannot cover. With `costItemIds`, only those items
    // may be spent.
    Problems VerifyCost(const VirtualTransaction& transaction,
                        const ItemIds& costItemIds = {}) const;

    // A virtual transaction is done on return, and so is a store purchase that cannot begin, which
    // raises no event.
    std::shared_ptr<const Deferred> BeginTransaction(const BaseTransaction& transaction,
                                                     const ItemIds& costItemIds = {});

    // Whether a store purchase can begin now.
    bool StoreAvailable() const { return store_ != nullptr && store_->IsInitialized(); }

    Event<const BaseTransaction&> transactionInitiated;
    // After the costs and the payout have been applied.
    Event<const BaseTransaction&> transactionSucceeded;
    Event<const BaseTransaction&, const std::string&> transactionFailed;

private:
    std::shared_ptr<const Deferred> BeginVirtual(const VirtualTransaction& transaction,
                                                 const ItemIds& costItemIds);
    std::shared_ptr<const Deferred> BeginStorePurchase(const BaseTransaction& transaction);
    Deferred Finish(const BaseTransaction& transaction, const Problems& problems);

    Problems VerifyPayout(const BaseTransaction& transaction) const;
    std::vector<ItemPtr> Spendable(const Exchange& cost, const ItemIds& ids) const;
    void Take(const Exchange& cost, const ItemIds& costItemIds);
    void Give(const Exchange& payout);

    Wallet& wallet_;
    Inventory& inventory_;
    DeviceStore* const store_;
    bool purchaseInProgress_ = false;
};

}  // namespace zidu::economy
