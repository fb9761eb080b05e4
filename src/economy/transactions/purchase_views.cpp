/*
 * Connects the purchase buttons to the transaction service and looks up what a pack shows. A click
 * passes the transaction key to the service, whose answer comes back through one of two callbacks
 * and leaves as a signal. The pack view fills in its payout and price once, on creation.
 */
#include "economy/transactions/purchase_views.h"

#include <QPointer>

#include "shell/format/number_formatter.h"
#include "shell/services/economy_services.h"
#include "shell/services/purchase_manager.h"

namespace zidu {

QString RialPrice(std::string_view productId) {
    // Without a purchase manager, or before it has cached a price for this id, the result is
    // empty.
    if (const auto* store = ZiduApp::Services().Get<IZiduPurchaseManager>()) {
        for (const ProductDesc& row : store->CachedPrices()) {
            if (row.id == productId) {
                return QString::fromStdString(NumberFormatter::GroupDigits(row.price));
            }
        }
    }
    return {};
}

QString ProductPicture(std::string_view productId) {
    constexpr std::string_view kPicture = "icon";
    const auto* product =
        EconomyServices::TransactionService().GetTransaction<economy::IAPTransaction>(productId);
    // Covers both an unknown product and one whose catalog entry has no picture.
    return product != nullptr && product->HasStaticProperty(kPicture)
               ? QString::fromStdString(product->GetStaticProperty(kPicture).AsString())
               : QString();
}

void EconomyPurchaseButton::Buy() {
    // The store may answer after the view has gone.
    const QPointer view(this);
    // Holds the guarded pointer by value; it turns null when the view is destroyed, and the answer
    // is then dropped.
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
            EconomyServices::TransactionService().PurchaseTransaction(
                transactionKey().toStdString(), succeeded, failed);
        }
    });
}

void ShopInAppPurchase::Purchase() {
    Log::Info("Purchase{}", transactionKey().toStdString());
    Buy();
}

void ShopInAppPurchase::OnCreate() {
    const EconomyIAPTransaction pack{transactionKey().toStdString()};
    // Shows the first payout only, and at(0) requires that there is one. The key must be set
    // before creation, as it is not read again for these fields.
    set_payout(QString::fromStdString(NumberFormatter::GroupDigits(
        EconomyServices::TransactionService().GetTransactionPayouts(pack).at(0).amount)));
    set_rialPrice(RialPrice(pack.transactionKey));
}

}  // namespace zidu
