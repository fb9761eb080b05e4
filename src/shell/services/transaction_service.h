#pragma once

#include <functional>

#include "platform/economy/definitions.h"
#include "shell/zidu_app.h"

namespace zidu {

using TransactionSuccessEvent = std::function<void(const economy::BaseTransaction&)>;
using TransactionFailureEvent =
    std::function<void(const economy::BaseTransaction&, const std::string& error)>;

// Names a transaction and what to do on its outcome.
template <class Kind>
struct EconomyTransaction {
    // None when the key names no transaction of this kind.
    const Kind* Transaction() const;

    std::string transactionKey;
    TransactionSuccessEvent onPurchaseSuccess;
    TransactionFailureEvent onPurchaseFailure;
};
using EconomyVirtualTransaction = EconomyTransaction<economy::VirtualTransaction>;
using EconomyIAPTransaction = EconomyTransaction<economy::IAPTransaction>;

// A virtual transaction is applied, whole or not at all, and its callback has run when the call
// returns. Its outcome entity appears in the foundation world in the next frame.
class ITransactionService {
public:
    using Exchanges = std::vector<economy::Exchange>;
    // The items to spend, when it matters which; otherwise the oldest go first.
    using ItemIds = std::vector<std::string>;

    virtual ~ITransactionService() = default;

    // An unknown key is logged as an error, and has no outcome.
    virtual void PurchaseTransaction(std::string_view transactionKey,
                                     TransactionSuccessEvent successEvent,
                                     TransactionFailureEvent failureEvent,
                                     const ItemIds& costItemIds = {}) = 0;
    void PurchaseTransaction(std::string_view transactionKey, const ItemIds& costItemIds = {}) {
        PurchaseTransaction(transactionKey, nullptr, nullptr, costItemIds);
    }
    void PurchaseTransaction(const economy::BaseTransaction& transaction) {
        PurchaseTransaction(transaction.key);
    }
    template <class Kind>
    void PurchaseTransaction(const EconomyTransaction<Kind>& record) {
        PurchaseTransaction(record.transactionKey, record.onPurchaseSuccess,
                            record.onPurchaseFailure);
    }

    virtual bool IsVirtualTransactionCostAvailable(
        const economy::VirtualTransaction& transaction) = 0;
    bool IsVirtualTransactionCostAvailable(std::string_view transactionKey) {
        const auto* transaction = GetTransaction<economy::VirtualTransaction>(transactionKey);
        return transaction != nullptr && IsVirtualTransactionCostAvailable(*transaction);
    }

    // None when the key names no transaction of that kind.
    template <class Kind = economy::BaseTransaction>
    const Kind* GetTransaction(std::string_view transactionKey) {
        return dynamic_cast<const Kind*>(FindTransaction(transactionKey));
    }
    template <class Kind>
    const Kind* GetTransaction(const EconomyTransaction<Kind>& record) {
        return GetTransaction<Kind>(record.transactionKey);
    }

    // Copies, which a caller may keep. A record that names nothing throws.
    Exchanges GetTransactionPayouts(const economy::BaseTransaction& transaction) {
        return transaction.payout;
    }
    template <class Kind>
    Exchanges GetTransactionPayouts(const EconomyTransaction<Kind>& record) {
        return Require(record).payout;
    }
    Exchanges GetTransactionCosts(const economy::VirtualTransaction& transaction) {
        return transaction.costs;
    }
    Exchanges GetTransactionCosts(const EconomyVirtualTransaction& record) {
        return Require(record).costs;
    }

private:
    virtual const economy::BaseTransaction* FindTransaction(std::string_view transactionKey) = 0;

    template <class Kind>
    const Kind& Require(const EconomyTransaction<Kind>& record) {
        if (const Kind* transaction = GetTransaction(record)) {
            return *transaction;
        }
        throw std::invalid_argument("there is no transaction \"" + record.transactionKey + '"');
    }
};

template <class Kind>
const Kind* EconomyTransaction<Kind>::Transaction() const {
    return Service<ITransactionService>().GetTransaction(*this);
}

}  // namespace zidu
