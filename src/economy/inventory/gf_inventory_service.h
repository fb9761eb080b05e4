/*
 * Declares the Game Foundation implementation of IGFInventoryService, which grants and deletes
 * items in the economy library and gives access to its catalog.
 */
#pragma once

#include "shell/dovrek_app.h"
#include "shell/services/inventory_service.h"

namespace zidu {

// The overrides are private, so callers go through the interface, where the same methods are
// declared.
class GameFoundationIgfInventoryService final : public Registered<IGFInventoryService> {
    void GrantItem(const economy::InventoryItemDefinition& definition) override;
    void GrantItem(std::string_view item) override;
    void GrantItem(const economy::StackableInventoryItemDefinition& definition,
                   std::int64_t quantity) override;
    void GrantItem(std::string_view item, std::int64_t quantity) override;

    void DeleteItem(const economy::ItemPtr& item) override;
    void DeleteItem(const economy::InventoryItemDefinition& definition) override;

    const economy::Catalog& catalog() const override;
};

}  // namespace zidu
