/*
 * Brings the economy library's stores and purchase events into the entity world. At load each
 * catalog store becomes an entity, and each of its transactions another. Purchase events become
 * outcome entities through ReportNextFrame, marked by kind, and the reactive systems then add the
 * payout and cost. Components hold pointers to the library's transactions rather than copies.
 */
#include "economy/economy_features.h"
#include "economy/foundation/foundation_systems.h"
#include "shell/components/transactions.h"

namespace zidu {
namespace {

using economy::BaseTransaction;

// Adds whichever of the two components is for the transaction's kind.
template <class ForVirtual, class ForStorePurchase>
FoundationEntity AddByKind(FoundationEntity entity, const BaseTransaction& transaction,
                           const auto&... fields) {
    // The pointer cast gives null for another kind, which makes it the test as well as the
    // conversion.
    if (const auto* paidInKind = dynamic_cast<const economy::VirtualTransaction*>(&transaction)) {
        return entity.Add<ForVirtual>(paidInKind, fields...);
    }
    // A reference cast throws std::bad_cast if the transaction is neither kind, so a third kind
    // would need its own branch here.
    return entity.Add<ForStorePurchase>(&dynamic_cast<const economy::IAPTransaction&>(transaction),
                                        fields...);
}

void OnTransactionSucceeded(const BaseTransaction& transaction) {
    // Captures the transaction itself by reference, not the parameter, so it must still exist when
    // the lambda runs. A catalog transaction outlives the call.
    ReportNextFrame([&transaction](FoundationContext& world) {
        // One entity carries both the general outcome and the one for its kind, so a system can
        // react to either.
        AddByKind<OnVirtualTransactionPurchaseSuccess, OnIAPTransactionPurchaseSuccess>(
            world.Create<OnTransactionPurchaseSuccess>(&transaction), transaction);
    });
}

void OnTransactionFailed(const BaseTransaction& transaction, const std::string& error) {
    // The error is copied because the caller's string may be gone by the time the lambda runs.
    ReportNextFrame([&transaction, error](FoundationContext& world) {
        AddByKind<OnVirtualTransactionPurchaseFailure, OnIAPTransactionPurchaseFailure>(
            world.Create<OnTransactionPurchaseFailure>(&transaction, error), transaction, error);
    });
}

void OnTransactionBegun(const BaseTransaction& transaction) {
    ReportNextFrame([&transaction](FoundationContext& world) {
        world.Create<OnTransactionInitiated>(&transaction);
    });
}

struct SubscribeEconomyTransactionEventSystems : LoaderSystem {
    void Execute(Batch) {
        economy::TransactionManager& manager = EconomyLibrary().transactions;
        // The engine's detached owner holds the subscriptions, so they do not depend on this
        // system's lifetime.
        manager.transactionSucceeded.Subscribe(engine.detached, OnTransactionSucceeded);
        manager.transactionFailed.Subscribe(engine.detached, OnTransactionFailed);
        manager.transactionInitiated.Subscribe(engine.detached, OnTransactionBegun);
    }
};

struct LoadStoreSystem : LoaderSystem {
    void Execute(Batch) {
        for (const auto* store : EconomyLibrary().catalog.GetItems<economy::Store>()) {
            // Creating the store entity is what sets off CreateStoreTransactionItemsSystem.
            foundation.Create<EconomyStore>(store->key, store)
                .Add<EconomyStoreItems>(store->transactions);
        }
    }
};

struct CreateStoreTransactionItemsSystem : ReactiveSystem<Added<EconomyStore>> {
    void Execute(Entity store) {
        for (const BaseTransaction* transaction : store.Get<EconomyStoreItems>().values) {
            // A transaction listed in two stores gets two entities, one with each store's id.
            const Entity entity = foundation.Create<StoreId>(store.Get<EconomyStore>().value)
                                      .Add<Transaction>(transaction);
            // Here the kind components carry only the pointer, as no extra fields are passed.
            AddByKind<VirtualTransaction, IAPTransaction>(entity, *transaction)
                .Add<TransactionKey>(transaction->key);
        }
    }
};

struct AddPayoutOnVirtualTransactionSuccessSystem
    : ReactiveSystem<Added<OnVirtualTransactionPurchaseSuccess>> {
    void Execute(Entity outcome) {
        const auto& transaction = *outcome.Get<OnVirtualTransactionPurchaseSuccess>().value;
        // Costs are added for virtual transactions only; a store purchase gets just its payout
        // below.
        outcome.Replace<Payout>(transaction.payout).Replace<Cost>(transaction.costs);
    }
};

struct AddPayoutOnIAPTransactionSuccessSystem
    : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    void Execute(Entity outcome) {
        outcome.Replace<Payout>(outcome.Get<OnIAPTransactionPurchaseSuccess>().value->payout);
    }
};

}  // namespace

Feature TransactionFeature() {
    // Subscribing and loading are listed first, ahead of the systems that react to what they
    // create.
    Feature feature = Feature::Of<SubscribeEconomyTransactionEventSystems, LoadStoreSystem,
                                  CreateStoreTransactionItemsSystem>();
    // The three rows are one template over different components, so each is given a name of its
    // own.
    feature.AddRow<AddTagSystem<&Transaction::values>>("AddTagToTransactionSystem")
        .AddRow<AddTagSystem<&OnTransactionPurchaseSuccess::value>>(
            "AddTagToTransactionPurchaseSuccessSystem")
        .AddRow<AddTagSystem<&OnTransactionPurchaseFailure::value>>(
            "AddTagToTransactionPurchaseFailureSystem")
        .Add<AddPayoutOnVirtualTransactionSuccessSystem, AddPayoutOnIAPTransactionSuccessSystem>();
    return feature;
}

}  // namespace zidu
