#pragma once

#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/decks.h"
#include "shell/contexts.h"

namespace zidu {

inline constexpr int kNoDeckSlot = -1;

// What the two decks differ in. A deck is the set of catalog entities whose Slot names a slot.
struct EmoteDeck {
    static constexpr int kSlots = 8;
    static constexpr auto kContentProperty = CatalogKeys::StaticProperties::EmoteAnimation;
    using Slot = EmoteDeckId;
    using Select = SelectEmoteInShop;
    using Remove = RemoveEmoteInShop;
    using Emptied = RemoveEmoteFromDeck;
};

struct ChatDeck {
    static constexpr int kSlots = 6;
    static constexpr auto kContentProperty = CatalogKeys::StaticProperties::LocalizationKey;
    using Slot = ChatDeckId;
    using Select = SelectChatInShop;
    using Remove = RemoveChatInShop;
    using Emptied = RemoveChatFromDeck;
};

// The catalog entity in that slot, or none.
template <class Deck>
CoreEntity ItemInSlot(CoreContext& core, int slot) {
    const auto holders = core.EntitiesWith<&Deck::Slot::value>(slot);
    return holders.empty() ? CoreEntity{} : holders.front();
}

}  // namespace zidu
