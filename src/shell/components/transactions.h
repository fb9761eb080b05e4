#pragma once

#include "shell/components/foundation.h"

namespace zidu {

// One entity for each store.
struct EconomyStore : FoundationComponent<> {
    std::string value;
    const economy::Store* store = nullptr;
    static constexpr std::tuple kPrimaryKeys{&EconomyStore::value};
};
struct EconomyStoreItems : FoundationComponent<> {
    std::vector<const economy::BaseTransaction*> values;
};

// One entity for each transaction of each store, with its Tags.
struct StoreId : FoundationComponent<> {
    std::string value;
};
struct TransactionKey : FoundationComponent<> {
    std::string value;
};
struct Transaction : FoundationComponent<> {
    const economy::BaseTransaction* values = nullptr;
};
struct VirtualTransaction : FoundationComponent<> {
    const economy::VirtualTransaction* values = nullptr;
};
struct IAPTransaction : FoundationComponent<> {
    const economy::IAPTransaction* values = nullptr;
};

// The outcomes come a frame after the purchase. A success or a failure has the general component,
// the one of its kind and Tags.
struct OnTransactionInitiated : FoundationComponent<DestroyAtCleanup> {
    const economy::BaseTransaction* value = nullptr;
};
struct OnTransactionPurchaseSuccess : FoundationComponent<AnyAdded, DestroyAtCleanup> {
    const economy::BaseTransaction* value = nullptr;
};
struct OnVirtualTransactionPurchaseSuccess : FoundationComponent<DestroyAtCleanup> {
    const economy::VirtualTransaction* value = nullptr;
};
struct OnIAPTransactionPurchaseSuccess : FoundationComponent<DestroyAtCleanup> {
    const economy::IAPTransaction* value = nullptr;
};
struct OnTransactionPurchaseFailure : FoundationComponent<AnyAdded, DestroyAtCleanup> {
    const economy::BaseTransaction* value = nullptr;
    std::string exception;
};
struct OnVirtualTransactionPurchaseFailure : FoundationComponent<DestroyAtCleanup> {
    const economy::VirtualTransaction* value = nullptr;
    std::string exception;
};
struct OnIAPTransactionPurchaseFailure : FoundationComponent<DestroyAtCleanup> {
    const economy::IAPTransaction* value = nullptr;
    std::string exception;
};

// On a success; only a virtual transaction has a Cost.
struct Payout : FoundationComponent<> {
    std::vector<economy::Exchange> values;
};
struct Cost : FoundationComponent<> {
    std::vector<economy::Exchange> values;
};

}  // namespace zidu
