/*
 * Grants and deletes inventory items directly in the economy library. The overloads that take a
 * name look up a definition and pass it to the overload that takes one. Each call fetches the
 * library through EconomyLibrary(), which throws until the foundation is initialised.
 */
#include "economy/inventory/gf_inventory_service.h"

#include "economy/foundation/dovrek_game_foundation_init.h"

namespace zidu {

void GameFoundationIgfInventoryService::GrantItem(
    const economy::InventoryItemDefinition& definition) {
    EconomyLibrary().inventory.CreateItem(definition);
}

void GameFoundationIgfInventoryService::GrantItem(std::string_view item) {
    if (const auto* definition = Find<economy::InventoryItemDefinition>(item)) {
        GrantItem(*definition);
    } else {
        // An unknown name is logged and grants nothing; the caller gets no result to test.
        Log::Error("GrantItem Error - InventoryItemDefinition Not Found");
    }
}

void GameFoundationIgfInventoryService::GrantItem(
    const economy::StackableInventoryItemDefinition& definition, std::int64_t quantity) {
    EconomyLibrary().inventory.CreateItem(definition, quantity);
}

void GameFoundationIgfInventoryService::GrantItem(std::string_view item, std::int64_t quantity) {
    // Only stackable definitions are accepted, so the name of any other item ends in the error
    // below.
    if (const auto* definition = Find<economy::StackableInventoryItemDefinition>(item)) {
        GrantItem(*definition, quantity);
    } else {
        Log::Error("GrantItem Error - StackableInventoryItemDefinition Not Found");
    }
}

void GameFoundationIgfInventoryService::DeleteItem(const economy::ItemPtr& item) {
    EconomyLibrary().inventory.Delete(item);
}

void GameFoundationIgfInventoryService::DeleteItem(
    const economy::InventoryItemDefinition& definition) {
    // The player may hold several items of one definition, and each one found is deleted.
    for (const economy::ItemPtr& item : EconomyLibrary().inventory.FindItems(definition)) {
        DeleteItem(item);
    }
}

const economy::Catalog& GameFoundationIgfInventoryService::catalog() const {
    return EconomyLibrary().catalog;
}

}  // namespace zidu
