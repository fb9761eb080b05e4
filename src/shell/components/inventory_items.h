#pragma once

#include "platform/economy/inventory.h"
#include "shell/components/foundation.h"

namespace zidu {

// One entity for each item definition, with its Tags.
struct CatalogItem : FoundationComponent<> {};
struct CatalogKey : FoundationComponent<> {
    std::string value;
    static constexpr std::tuple kPrimaryKeys{&CatalogKey::value};
};
// On the entities of owned items too.
struct InventoryItemDefinition : FoundationComponent<> {
    const economy::InventoryItemDefinition* value = nullptr;
};
struct StackableInventoryItemDefinition : FoundationComponent<> {
    const economy::StackableInventoryItemDefinition* value = nullptr;
};

// One entity for each owned item, with its Tags.
struct InventoryItem : FoundationComponent<> {
    economy::ItemPtr value;
};
// Its definition's key.
struct InventoryKey : FoundationComponent<> {
    std::string value;
};
struct IndividualInventoryItem : FoundationComponent<> {
    economy::ItemPtr value;
};
struct StackableInventoryItem : FoundationComponent<> {
    economy::ItemPtr value;
};
struct EconomyQuantity : FoundationComponent<> {
    std::int64_t value = 0;
};

// These come a frame after the change.
struct ItemAdded : FoundationComponent<DestroyAtCleanup> {
    economy::ItemPtr value;
};
struct ItemDeleted : FoundationComponent<DestroyAtCleanup> {
    economy::ItemPtr value;
};
struct ItemQuantityChanged : FoundationComponent<DestroyAtCleanup> {
    economy::ItemPtr item;
    std::int64_t prevValue = 0;
    std::int64_t currentValue = 0;
};

}  // namespace zidu
