/*
 * Runs the emote and the chat deck with the same three systems. Selecting assigns a slot and may
 * request a removal, removing clears the slot and the equipped state, and any slot change is then
 * stored on the owned copies. The systems are added in that order, so a removal that a selection
 * causes is handled after the new item has its slot.
 */
#include "economy/catalog/catalog_items.h"
#include "economy/decks/decks.h"
#include "economy/shop/shop_features.h"

namespace zidu {
namespace {

// The first free slot; in a full deck the last one, whose holder leaves in the same frame.
template <class Deck>
struct SelectDeckIdSystem : ReactiveSystem<Added<typename Deck::Select>> {
    void Execute(CoreEntity request) {
        int slot = 0;
        // The last slot is never tested by the loop: with 8 slots, a deck full from 0 to 7 stops
        // at 7, and the holder found there is asked to leave.
        while (slot < Deck::kSlots - 1 && ItemInSlot<Deck>(this->core, slot)) {
            ++slot;
        }
        if (const CoreEntity holder = ItemInSlot<Deck>(this->core, slot)) {
            this->core.template Replace<typename Deck::Remove>(KeyOf(holder));
        }
        const CoreEntity item = CatalogEntity(request.Get<typename Deck::Select>().value);
        item.Replace<typename Deck::Slot>(slot);
    }
};

template <class Deck>
struct RemoveDeckIdSystem : ReactiveSystem<Added<typename Deck::Remove>> {
    void Execute(CoreEntity request) {
        const CoreEntity item = CatalogEntity(request.Get<typename Deck::Remove>().value);
        // Read before the slot is overwritten, since the test below needs the old number.
        const int slot = item.Get<typename Deck::Slot>().value;
        item.Replace<typename Deck::Slot>(kNoDeckSlot);
        SetEquipped(item, false);
        // After a selection into a full deck, the newcomer already holds this slot, and announcing
        // it as empty would be wrong.
        if (!ItemInSlot<Deck>(this->core, slot)) {
            this->core.template Replace<typename Deck::Emptied>(slot);
        }
    }
};

template <class Deck>
struct ChangeDeckIdSystem : ReactiveSystem<Added<typename Deck::Slot>> {
    void Execute(CoreEntity item) {
        StoreProperty(item, CatalogKeys::MutableProperties::DeckId,
                      item.Get<typename Deck::Slot>().value);
    }
};

}  // namespace

Feature ChatAndEmoteFeature() {
    Feature decks;
    decks.AddRow<SelectDeckIdSystem<EmoteDeck>>("SelectEmoteDeckIdSystem")
        .AddRow<RemoveDeckIdSystem<EmoteDeck>>("RemoveEmoteDeckIdSystem")
        .AddRow<ChangeDeckIdSystem<EmoteDeck>>("ChangeEmoteDeckIdSystem")
        .AddRow<SelectDeckIdSystem<ChatDeck>>("SelectChatDeckIdSystem")
        .AddRow<RemoveDeckIdSystem<ChatDeck>>("RemoveChatDeckIdSystem")
        .AddRow<ChangeDeckIdSystem<ChatDeck>>("ChangeChatDeckIdSystem");
    return decks;
}

}  // namespace zidu
