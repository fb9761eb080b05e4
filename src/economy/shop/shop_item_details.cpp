/*
 * Fills the properties of a shop tile or the buy popup from an item's ShopItem, and decides what a
 * tap does. Init copies the offer into QML properties, and Select later uses the key and kind set
 * there. Depending on kind and ownership, a tap puts the item on offer, toggles it in a deck or
 * equips it. Deck changes are only requested here, through the deck's Select and Remove
 * components.
 */
#include "economy/shop/shop_item_details.h"

#include "economy/catalog/catalog_items.h"
#include "economy/decks/decks.h"
#include "shell/components/shop.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

namespace Tag = CatalogKeys::Tag;
namespace StaticProperties = CatalogKeys::StaticProperties;

// Gives 0 both for an offer without a transaction, as a default item may have, and for a
// transaction without the property, which is how an untimed offer shows.
int ActiveHours(const ShopItem& offer) {
    const auto* transaction =
        EconomyServices::TransactionService().GetTransaction(offer.transactionKey);
    return transaction != nullptr && transaction->HasStaticProperty(StaticProperties::ActiveHour)
               ? transaction->GetStaticProperty(StaticProperties::ActiveHour).AsInt()
               : 0;
}

template <class Deck>
void ToggleInDeck(CoreContext& core, CoreEntity item) {
    // A second request in one frame would replace the first, leaving its item without a slot.
    if (core.Has<typename Deck::Select>() || core.Has<typename Deck::Remove>()) {
        // The later tap is dropped, not queued; the player can tap again once the pending request
        // is gone.
        return;
    }
    if (item.Has<GameEquippedItem>()) {
        core.Replace<typename Deck::Remove>(KeyOf(item));
    } else {
        core.Replace<typename Deck::Select>(KeyOf(item));
        // Marked at once, so the item already counts as equipped on the next tap. The removal
        // branch leaves the mark alone.
        SetEquipped(item, true);
    }
}

}  // namespace

void ShopItemDetails::Init(CoreEntity item, const Owner& link) {
    // The kind decides what the icon's key names, so the two must never disagree.
    set_shopIcon({});
    InventoryItemView::Init(item, link);

    // The item needs its ShopItem by now, whereas the pack size is optional and falls back to 0.
    const ShopItem& offer = item.Get<ShopItem>();
    const auto* pack = item.Find<ShopItemQuantityForBuy>();
    // Set ahead of the icon, so that a binding never reads the new icon key under the old kind.
    set_kind(KindOf(offer));
    set_shopIcon(QString::fromStdString(offer.shopIcon));
    set_currencyIcon(QString::fromStdString(offer.shopCurrencyIcon));
    set_price(offer.price);
    set_chatLocalizationKey(
        kind() == Tag::Chat ? StaticText(item, StaticProperties::LocalizationKey).c_str() : "");
    set_quantity(pack != nullptr ? pack->value : 0);
    set_hours(ActiveHours(offer));
}

void ShopItemDetails::Select() {
    Guard([this] {
        const CoreEntity item = CatalogEntity(itemKey().toStdString());
        // Boosters are tested first because owning one does not stop another purchase; every other
        // kind is offered only while it is not owned.
        if (kind() == Tag::Booster || !item.Has<GameInventoryItem>()) {
            core().Replace<ItemDetailForBuy>(KeyOf(item));
        } else if (kind() == Tag::Emote) {
            ToggleInDeck<EmoteDeck>(core(), item);
        } else if (kind() == Tag::Chat) {
            ToggleInDeck<ChatDeck>(core(), item);
        } else {
            EquipAlone(item, kind().toStdString());
        }
    });
}

}  // namespace zidu
