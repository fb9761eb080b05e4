#include "economy/transactions/purchase_views.h"

#include <QPointer>

#include "shell/services/gf_service.h"
#include "shell/services/purchase_manager.h"

namespace zidu {

void GFPurchaseButton::Buy() {
    // The store may answer after the view has gone.
    const QPointer view(this);
    const auto succeeded = [view](const auto&) {
        if (view) {
            Q_EMIT view->purchaseSuccess();
        }
    };
    const auto failed = [view](const auto&, const std::string& error) {
        if (view) {
            Q_EMIT view->purchaseFailure(QString::fromStdString(error));
        }
    };
    Guard([&] {
        if (!transactionKey().isEmpty()) {
            GFService::TransactionService().PurchaseTransaction(transactionKey().toStdString(),
                                                                succeeded, failed);
        }
    });
}

void ShopInAppPurchase::Purchase() {
    Log::Info("Purchase{}", transactionKey().toStdString());
    Buy();
}

void ShopInAppPurchase::OnCreate() {
    const GFIAPTransaction pack{transactionKey().toStdString()};
    QString amount =
        QString::number(GFService::TransactionService().GetTransactionPayouts(pack).at(0).amount);
    // One separator is enough: no pack pays a million.
    set_payout(amount.size() > 3 ? amount.insert(amount.size() - 3, ',') : amount);
    if (const auto* store = DovrekApp::Services().Get<IDovrekPurchaseManager>()) {
        for (const productDesc& row : store->LoadChacheProduct()) {
            if (row.id == pack.transactionKey) {
                QString digits = QString::number(row.price);
                for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
                    digits.insert(at, ',');
                }
                set_rialPrice(digits);
            }
        }
    }
}

}  // namespace zidu
