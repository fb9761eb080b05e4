/*
 * Starts catalog transactions and reports how they end. A purchase finds its key in the catalog,
 * then leaves a coroutine to begin the transaction and wait for the result. That coroutine calls
 * at most one of the two events, and either may be empty.
 */
#include "economy/transactions/transaction_service.h"

#include "economy/foundation/zidu_economy_init.h"

namespace zidu {
namespace {

// The ids and events are taken by value because the coroutine can outlive its caller's arguments.
// The transaction is only pointed to, so it must stay valid until the result is done.
Task ExecuteTransaction(const economy::BaseTransaction* transaction,
                        ITransactionService::ItemIds costItemIds,
                        TransactionSuccessEvent successEvent,
                        TransactionFailureEvent failureEvent) {
    const auto result = EconomyLibrary().transactions.BeginTransaction(*transaction, costItemIds);
    co_await Until([&result] { return result->isDone; });
    if (!result->error && successEvent) {
        successEvent(*transaction);
    } else if (result->error && failureEvent) {
        failureEvent(*transaction, *result->error);
    }
}

}  // namespace

void TransactionService::PurchaseTransaction(std::string_view transactionKey,
                                             TransactionSuccessEvent successEvent,
                                             TransactionFailureEvent failureEvent,
                                             const ItemIds& costItemIds) {
    if (const auto* transaction = FindTransaction(transactionKey)) {
        Run(ExecuteTransaction(transaction, costItemIds, std::move(successEvent),
                               std::move(failureEvent)));
    } else {
        // An unknown key ends here: neither event is called.
        Log::Error("There is no transaction \"{}\" to purchase", transactionKey);
    }
}

bool TransactionService::IsVirtualTransactionCostAvailable(
    const economy::VirtualTransaction& transaction) {
    // VerifyCost answers with a collection, and an empty one counts as affordable.
    return EconomyLibrary().transactions.VerifyCost(transaction).empty();
}

const economy::BaseTransaction* TransactionService::FindTransaction(
    std::string_view transactionKey) {
    return EconomyLibrary().catalog.Find<economy::BaseTransaction>(transactionKey);
}

}  // namespace zidu
