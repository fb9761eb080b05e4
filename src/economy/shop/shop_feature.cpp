/*
 * Carries out purchases from the buy popup and credits bought boosters. A BuyItemOrder is filtered
 * by ownership, then checked for its transaction and its cost, and ends in an event for success,
 * refusal or lack of funds. Booster counts are not touched there: a separate feature reacts to
 * successful transactions, so packs bought elsewhere count too.
 */
#include "economy/catalog/catalog_items.h"
#include "economy/foundation/zidu_economy_init.h"
#include "economy/shop/shop_features.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/shop.h"
#include "shell/components/transactions.h"
#include "shell/saturate.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

namespace Tag = CatalogKeys::Tag;

struct BuyBoosterTransactionSuccessSystem
    : ReactiveSystem<Added<OnVirtualTransactionPurchaseSuccess>> {
    bool Filter(Entity outcome) { return outcome.Get<Tags>().Has(Tag::BuyBooster, Tag::PerRound); }
    void Execute(Entity outcome) {
        // Only the first payout gives the pack size, and at() throws if there is none.
        const std::int64_t pack = SaturateToInt(outcome.Get<Payout>().values.at(0).amount);
        if (outcome.Get<Tags>().Has(Tag::xp)) {
            AddPack(CatalogEntity(CatalogKeys::Items::booster_Xp), pack);
        }
        // Not an else branch: a purchase with both tags adds the full pack to both boosters.
        if (outcome.Get<Tags>().Has(Tag::Trophy)) {
            AddPack(CatalogEntity(CatalogKeys::Items::booster_Trophy), pack);
        }
    }

    static void AddPack(CoreEntity booster, std::int64_t pack) {
        const auto* held = booster.Find<ItemQuantity>();
        // The sum is made in 64 bits and clamped afterwards, so a large count cannot wrap around.
        // With 3 held and a pack of 5 the result is 8; a booster without ItemQuantity counts from
        // 0.
        booster.Replace<ItemQuantity>(SaturateToInt(pack + (held != nullptr ? held->value : 0)));
    }
};

struct BuyItemValidationSystem : ReactiveSystem<Added<BuyItemOrder>> {
    // Only boosters are bought twice. The inventory is asked, since its mirror is a frame behind.
    bool Filter(Entity order) {
        // An order for an owned item that is not a booster stops at this filter, so Execute raises
        // no outcome for it.
        const CoreEntity item = CatalogEntity(order.Get<ItemDetailForBuy>().value);
        return item.Get<ShopItem>().HasTag(Tag::Booster) ||
               EconomyLibrary().inventory.FindItems(DefinitionOf(item)).empty();
    }

    void Execute(Entity order) {
        const auto& offer = CatalogEntity(order.Get<ItemDetailForBuy>().value).Get<ShopItem>();
        ITransactionService& service = EconomyServices::TransactionService();
        const auto* transaction =
            service.GetTransaction<economy::VirtualTransaction>(offer.transactionKey);
        // An unknown transaction counts as a refusal, while too little currency raises
        // BuyItemIsFailed, which leads to the not-enough-currency notice instead of the popup's
        // Refused state.
        if (transaction == nullptr) {
            core.Raise<BuyItemIsRefused>();
        } else if (!service.IsVirtualTransactionCostAvailable(*transaction)) {
            core.Raise<BuyItemIsFailed>();
        } else {
            // The outcome arrives through the callbacks. They reach core through this system,
            // which must therefore still exist when they run.
            service.PurchaseTransaction(
                transaction->key, [this](const auto&) { core.Raise<BuyItemIsSuccessFully>(); },
                [this](const auto&, const auto&) { core.Raise<BuyItemIsRefused>(); });
        }
    }
};

struct BuyItemIsFailedSystem : ReactiveSystem<Added<BuyItemIsFailed>> {
    void Execute(Batch) { core.Raise<ShowNotEnoughCurrency>(); }
};

}  // namespace

Feature BoosterPurchaseFeature() { return Feature::Of<BuyBoosterTransactionSuccessSystem>(); }

Feature ShopFeature() {
    Feature shop = Feature::Of<BuyItemValidationSystem, BuyItemIsFailedSystem>();
    shop.Add(ChatAndEmoteFeature());
    return shop;
}

}  // namespace zidu
