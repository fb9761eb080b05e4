#include "progression/tile_pass/tile_pass_last_chance_view.h"

#include "progression/tile_pass/tile_pass_service.h"
#include "shell/services/gf_service.h"

namespace zidu {

void TilePassLastChanceView::OnCreate() {
    const TilePassService& pass = TilePassService::instance(engine());
    const auto* offer = GFService::TransactionService().GetTransaction<economy::IAPTransaction>(
        pass.TilePassLastChanceTransaction);
    if (offer == nullptr) {
        return;
    }
    QVariantList rows;
    for (const economy::Exchange& entry : offer->payout) {
        const auto& property = pass.Config.PropertyItemKeyForLastChanceSprite;
        const QString icon =
            entry.tradableDefinition->HasStaticProperty(property)
                ? QString::fromStdString(
                      entry.tradableDefinition->GetStaticProperty(property).AsString())
                : QString();
        rows.append(QVariantMap{{"icon", icon}, {"amount", QVariant::fromValue(entry.amount)}});
    }
    set_payouts(rows);
}

void TilePassLastChanceView::Buy() {
    Guard([this] {
        GFService::TransactionService().PurchaseTransaction(
            TilePassService::instance(engine()).TilePassLastChanceTransaction);
    });
}

}  // namespace zidu
