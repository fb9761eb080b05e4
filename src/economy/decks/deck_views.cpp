/*
 * Shows what one deck slot holds, for either deck. Follow subscribes to slot changes and to
 * emptied slots, then shows the present holder, so a view created late is also right.
 */
#include "economy/decks/deck_views.h"

#include "economy/catalog/catalog_items.h"
#include "economy/decks/decks.h"

namespace zidu {

template <class Deck>
void DeckSlotView::Follow() {
    const auto show = [this](CoreEntity item) {
        set_itemKey(item ? QString::fromStdString(KeyOf(item)) : QString());
        ShowContent(item ? QString::fromStdString(StaticText(item, Deck::kContentProperty))
                         : QString());
        set_filled(static_cast<bool>(item));
    };
    core().OnAny<typename Deck::Slot>(
        *this, [this, show](CoreEntity item, const typename Deck::Slot& slot) {
            if (slot.value == deckId()) {
                show(item);
            }
        });
    // An item that leaves gets kNoDeckSlot, which no longer matches this view's slot, so the
    // handler above misses it. The slot is looked up again in case it has a new holder.
    core().OnAny<typename Deck::Emptied>(*this, [this, show](const typename Deck::Emptied& slot) {
        if (slot.value == deckId()) {
            show(ItemInSlot<Deck>(core(), deckId()));
        }
    });
    show(ItemInSlot<Deck>(core(), deckId()));
}

void EmoteDeckView::OnCreate() { Follow<EmoteDeck>(); }

void ChatDeckView::OnCreate() { Follow<ChatDeck>(); }

}  // namespace zidu
