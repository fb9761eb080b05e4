/*
 * Connects three views of one item through its catalog key: the core entity, its definition and
 * the copies that the player owns. EquipAlone relies on SetEquipped, which writes the stored
 * property through StoreProperty before it sets the core flag.
 */
#include "economy/catalog/catalog_items.h"

#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/inventory_items.h"

namespace zidu {

CoreEntity CatalogEntity(std::string_view key) {
    return Contexts::SharedInstance().core.EntityWith<&GameCatalogItem::key>(key);
}

const std::string& KeyOf(CoreEntity item) { return item.Get<GameCatalogItem>().key; }

const economy::InventoryItemDefinition& DefinitionOf(CoreEntity item) {
    FoundationContext& foundation = Contexts::SharedInstance().foundation;
    return *foundation.EntityWith<&CatalogKey::value>(KeyOf(item))
                .Get<InventoryItemDefinition>()
                .value;
}

const std::string& StaticText(CoreEntity item, std::string_view property) {
    return DefinitionOf(item).GetStaticProperty(property).AsString();
}

// Several owned entities can carry the same key, so the value goes to each of them. With none
// owned, the loop writes nothing.
void StoreProperty(CoreEntity item, std::string_view property, const economy::Property& value) {
    FoundationContext& foundation = Contexts::SharedInstance().foundation;
    for (const auto owned : foundation.EntitiesWith<&InventoryKey::value>(KeyOf(item))) {
        owned.Get<InventoryItem>().value->SetMutableProperty(property, value);
    }
}

void SetEquipped(CoreEntity item, bool equipped) {
    StoreProperty(item, CatalogKeys::MutableProperties::Equipped, equipped);
    item.SetFlag<GameEquippedItem>(equipped);
}

void EquipAlone(CoreEntity item, std::string_view kind) {
    // Without the tag test, an item of another kind would match nothing in the loop below, and
    // each owned item of `kind` would end up unequipped.
    if (!item.Has<GameInventoryItem>() || !item.Get<GameCatalogItem>().HasTag(kind)) {
        return;
    }
    for (const CoreEntity owned : Contexts::SharedInstance().core.With<GameInventoryItem>()) {
        if (owned.Get<GameCatalogItem>().HasTag(kind)) {
            SetEquipped(owned, owned == item);
        }
    }
}

}  // namespace zidu
