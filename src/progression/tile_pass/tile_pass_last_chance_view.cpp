/*
 * Fills the last-chance offer's price and payout rows from the transaction that the pass service
 * names, and starts its purchase on request. The rows are built once, at creation. Buy() only
 * begins the purchase; ShowTilePassLastChanceSystem reacts to its success.
 */
#include "progression/tile_pass/tile_pass_last_chance_view.h"

#include "economy/transactions/purchase_views.h"
#include "platform/economy/definitions.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/format/number_formatter.h"
#include "shell/services/economy_services.h"

namespace zidu {

void TilePassLastChanceView::OnCreate() {
    const TilePassService& pass = TilePassService::instance(engine());
    set_price(RialPrice(pass.tilePassLastChanceTransaction));
    const auto* offer =
        EconomyServices::TransactionService().GetTransaction<economy::IAPTransaction>(
            pass.tilePassLastChanceTransaction);
    // Without such a transaction the payouts stay unset, while the price has been set already.
    if (offer == nullptr) {
        return;
    }
    QVariantList rows;
    for (const economy::Exchange& entry : offer->payout) {
        const auto& property = pass.config.propertyItemKeyForLastChanceSprite;
        // An entry without the property still gets its row, with an empty icon.
        const QString icon =
            entry.tradableDefinition->HasStaticProperty(property)
                ? QString::fromStdString(
                      entry.tradableDefinition->GetStaticProperty(property).AsString())
                : QString();
        // A currency's amount stands alone; an item's follows an X.
        const bool currency = dynamic_cast<const economy::Currency*>(entry.tradableDefinition);
        // An amount of 3 reads "3" for a currency and "X3" for an item.
        const auto amount = QString::fromStdString(NumberFormatter::GroupDigits(entry.amount));
        rows.append(QVariantMap{{"icon", icon}, {"text", currency ? amount : "X" + amount}});
    }
    set_payouts(rows);
}

void TilePassLastChanceView::Buy() {
    Guard([this] {
        EconomyServices::TransactionService().PurchaseTransaction(
            TilePassService::instance(engine()).tilePassLastChanceTransaction);
    });
}

}  // namespace zidu
