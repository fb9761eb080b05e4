/*
 * Runs transactions against the wallet and the inventory. A virtual one is checked, paid and paid
 * out within the call; any other goes to the device's store, whose callback completes it later.
 * Both paths meet in Finish, which either reports the problems or gives the payout and announces
 * success. Take and Give ignore the wallet's refusals, so VerifyCost and VerifyPayout must pass
 * before them.
 */
#include "platform/economy/transaction_manager.h"

#include <fmt/format.h>

namespace zidu::economy {
namespace {

template <class Kind>
const Kind* As(const Exchange& exchange) {
    return dynamic_cast<const Kind*>(exchange.tradableDefinition);
}

// Adds up the exchanges that name the same thing, which must be covered together.
std::vector<Exchange> Totals(const std::vector<Exchange>& exchanges) {
    std::vector<Exchange> totals;
    for (const Exchange& exchange : exchanges) {
        // Definitions are matched by address, not by key.
        const auto same =
            std::ranges::find(totals, exchange.tradableDefinition, &Exchange::tradableDefinition);
        if (same == totals.end()) {
            totals.push_back(exchange);
        } else {
            same->amount += exchange.amount;
        }
    }
    return totals;
}

std::shared_ptr<const Deferred> Refused(std::string reason) {
    // Already done, with an error, so a caller treats it like any ended transaction.
    return std::make_shared<Deferred>(Deferred{true, std::move(reason)});
}

}  // namespace

TransactionManager::Problems TransactionManager::VerifyCost(const VirtualTransaction& transaction,
                                                            const ItemIds& costItemIds) const {
    Problems shortfalls;
    // Costs of 30 and 40 in one currency with a balance of 50 would each pass alone; as a total of
    // 70 they are reported as 20 short.
    for (const Exchange& cost : Totals(transaction.costs)) {
        std::int64_t missing = cost.amount;
        if (const auto* currency = As<Currency>(cost)) {
            missing -= wallet_.Get(*currency);
        }
        for (const ItemPtr& item : Spendable(cost, costItemIds)) {
            missing -= std::min(missing, item->quantity());
        }
        if (missing > 0) {
            shortfalls.push_back(
                fmt::format("{} \"{}\" short", missing, cost.tradableDefinition->key));
        }
    }
    return shortfalls;
}

std::shared_ptr<const Deferred> TransactionManager::BeginTransaction(
    const BaseTransaction& transaction, const ItemIds& costItemIds) {
    const auto* withCosts = dynamic_cast<const VirtualTransaction*>(&transaction);
    return withCosts != nullptr ? BeginVirtual(*withCosts, costItemIds)
                                : BeginStorePurchase(transaction);
}

std::shared_ptr<const Deferred> TransactionManager::BeginVirtual(
    const VirtualTransaction& transaction, const ItemIds& costItemIds) {
    // Raised before the checks, so they see whatever a listener changes.
    transactionInitiated.Raise(transaction);
    // Costs and payout are both checked before anything is taken, and all problems are reported
    // together.
    Problems problems = VerifyCost(transaction, costItemIds);
    std::ranges::move(VerifyPayout(transaction), std::back_inserter(problems));
    if (problems.empty()) {
        for (const Exchange& cost : transaction.costs) {
            Take(cost, costItemIds);
        }
    }
    return std::make_shared<Deferred>(Finish(transaction, problems));
}

std::shared_ptr<const Deferred> TransactionManager::BeginStorePurchase(
    const BaseTransaction& transaction) {
    if (!StoreAvailable()) {
        return Refused("the store is not available");
    }
    if (purchaseInProgress_) {
        return Refused("a store purchase is in progress");
    }
    // Set before the event and the store call, so that a listener that starts another store
    // purchase is refused.
    purchaseInProgress_ = true;
    transactionInitiated.Raise(transaction);
    auto deferred = std::make_shared<Deferred>();
    // The callback may run long after this returns. It shares ownership of `deferred` but holds
    // `transaction` by reference, so the transaction must outlive the purchase.
    store_->BeginPurchase(transaction.key, [this, &transaction, deferred](auto error) {
        // Cleared first, so that a listener to the outcome can begin the next purchase. The payout
        // is checked only now, as balances may have moved meanwhile, and `deferred` is filled in
        // after Finish has raised its events.
        purchaseInProgress_ = false;
        *deferred = Finish(transaction, error ? Problems{*error} : VerifyPayout(transaction));
    });
    return deferred;
}

Deferred TransactionManager::Finish(const BaseTransaction& transaction, const Problems& problems) {
    if (!problems.empty()) {
        const auto error = fmt::format("{}", fmt::join(problems, "; "));
        transactionFailed.Raise(transaction, error);
        return {true, error};
    }
    for (const Exchange& payout : transaction.payout) {
        Give(payout);
    }
    transactionSucceeded.Raise(transaction);
    return {true};
}

TransactionManager::Problems TransactionManager::VerifyPayout(
    const BaseTransaction& transaction) const {
    Problems problems;
    for (const Exchange& payout : Totals(transaction.payout)) {
        const auto* currency = As<Currency>(payout);
        // Subtracting from the maximum avoids the overflow that adding could cause. With room for
        // 5, two payouts of 3 total 6 and are refused. Items have no such limit.
        if (currency != nullptr && payout.amount > Wallet::kMaxBalance - wallet_.Get(*currency)) {
            problems.push_back(fmt::format("no room for more \"{}\"", currency->key));
        }
    }
    return problems;
}

std::vector<ItemPtr> TransactionManager::Spendable(const Exchange& cost, const ItemIds& ids) const {
    std::vector<ItemPtr> items;
    // Builds a separate list, so Take can delete from the inventory while walking it. An empty
    // `ids` allows every item of the definition.
    std::ranges::copy_if(inventory_.items(), std::back_inserter(items), [&](const ItemPtr& item) {
        return &item->definition() == cost.tradableDefinition &&
               (ids.empty() || std::ranges::count(ids, item->id()) > 0);
    });
    return items;
}

void TransactionManager::Take(const Exchange& cost, const ItemIds& costItemIds) {
    if (const auto* currency = As<Currency>(cost)) {
        wallet_.Remove(*currency, cost.amount);
        return;
    }
    std::int64_t owed = cost.amount;
    // Oldest items go first. Owing 5 with stacks of 3 and 4, it takes 3 and then 2, leaving stacks
    // of 0 and 2.
    for (const ItemPtr& item : Spendable(cost, costItemIds)) {
        const std::int64_t taken = std::min(owed, item->quantity());
        owed -= taken;
        if (item->IsStackable()) {
            item->SetQuantity(item->quantity() - taken);
        } else if (taken > 0) {
            inventory_.Delete(item);
        }
    }
}

void TransactionManager::Give(const Exchange& payout) {
    if (const auto* currency = As<Currency>(payout)) {
        wallet_.Add(*currency, payout.amount);
    } else if (const auto* stackable = As<StackableInventoryItemDefinition>(payout)) {
        // Each payout makes a new stack and does not top up an existing one. This case must
        // precede the general one, which would create single items.
        inventory_.CreateItem(*stackable, payout.amount);
    } else {
        // Single items are created one by one, each with its own id and itemAdded event.
        for (std::int64_t made = 0; made < payout.amount; ++made) {
            inventory_.CreateItem(*As<InventoryItemDefinition>(payout));
        }
    }
}

}  // namespace zidu::economy
