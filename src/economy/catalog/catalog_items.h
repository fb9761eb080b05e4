#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/economy/definitions.h"
#include "shell/catalog_keys.h"
#include "shell/contexts.h"

// Catalog entities, and the definitions and owned items behind them.
namespace zidu {

// The tags that say how an item is pictured; an item has one of them at most.
inline constexpr std::array kItemKinds{CatalogKeys::Tag::BackCard, CatalogKeys::Tag::Avatar,
                                       CatalogKeys::Tag::Frame,    CatalogKeys::Tag::Background,
                                       CatalogKeys::Tag::Booster,  CatalogKeys::Tag::Emote,
                                       CatalogKeys::Tag::Chat};

// The one of `kItemKinds` that `item` has, or "".
template <class Tagged>
const char* KindOf(const Tagged& item) {
    for (const char* kind : kItemKinds) {
        if (item.HasTag(kind)) {
            return kind;
        }
    }
    return "";
}

// None for a key that the catalog lacks.
CoreEntity CatalogEntity(std::string_view key);
const std::string& KeyOf(CoreEntity item);
const economy::InventoryItemDefinition& DefinitionOf(CoreEntity item);
const std::string& StaticText(CoreEntity item, std::string_view property);

// Writes a mutable property of every copy that the player owns, which gets it saved.
void StoreProperty(CoreEntity item, std::string_view property, const economy::Property& value);

// Keeps the flag and the stored property together.
void SetEquipped(CoreEntity item, bool equipped);
// Makes it the one equipped item with the tag `kind`. An item that is not owned changes nothing.
void EquipAlone(CoreEntity item, std::string_view kind);

}  // namespace zidu
