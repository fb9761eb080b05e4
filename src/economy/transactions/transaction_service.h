/*
 * Declares the implementation of ITransactionService that is backed by the economy library; its
 * overrides are private, so other code calls them through the interface rather than on this class.
 */
#pragma once

#include "platform/engine/owner.h"
#include "shell/services/transaction_service.h"

namespace zidu {

class TransactionService final : public Registered<ITransactionService>, private Owner {
    void PurchaseTransaction(std::string_view transactionKey, TransactionSuccessEvent successEvent,
                             TransactionFailureEvent failureEvent,
                             const ItemIds& costItemIds) override;
    bool IsVirtualTransactionCostAvailable(const economy::VirtualTransaction& transaction) override;
    const economy::BaseTransaction* FindTransaction(std::string_view transactionKey) override;
};

}  // namespace zidu
