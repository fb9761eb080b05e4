/*
 * Implements the inventory service on the library owned by ZiduEconomyInit. Names are resolved to
 * catalog definitions first, and the definition overloads do the granting. No state is kept here,
 * so every call works on the current library and throws if there is none yet.
 */
#include "economy/inventory/inventory_service.h"

#include "economy/foundation/zidu_economy_init.h"

namespace zidu {

void EconomyInventoryService::GrantItem(const economy::InventoryItemDefinition& definition) {
    EconomyLibrary().inventory.CreateItem(definition);
}

void EconomyInventoryService::GrantItem(std::string_view item) {
    // A name that matches no definition changes nothing in the inventory and leaves only the log
    // entry.
    if (const auto* definition = Find<economy::InventoryItemDefinition>(item)) {
        GrantItem(*definition);
    } else {
        Log::Error("GrantItem Error - InventoryItemDefinition Not Found");
    }
}

void EconomyInventoryService::GrantItem(const economy::StackableInventoryItemDefinition& definition,
                                        std::int64_t quantity) {
    EconomyLibrary().inventory.CreateItem(definition, quantity);
}

void EconomyInventoryService::GrantItem(std::string_view item, std::int64_t quantity) {
    // The lookup asks for a stackable definition because only that overload takes a quantity.
    if (const auto* definition = Find<economy::StackableInventoryItemDefinition>(item)) {
        GrantItem(*definition, quantity);
    } else {
        Log::Error("GrantItem Error - StackableInventoryItemDefinition Not Found");
    }
}

void EconomyInventoryService::DeleteItem(const economy::ItemPtr& item) {
    EconomyLibrary().inventory.Delete(item);
}

void EconomyInventoryService::DeleteItem(const economy::InventoryItemDefinition& definition) {
    // Removes every item found for the definition, whole stacks included, not just one unit.
    for (const economy::ItemPtr& item : EconomyLibrary().inventory.FindItems(definition)) {
        DeleteItem(item);
    }
}

// The catalog belongs to the library, so the reference is valid only as long as the library is.
const economy::Catalog& EconomyInventoryService::catalog() const {
    return EconomyLibrary().catalog;
}

}  // namespace zidu
