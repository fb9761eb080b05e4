/*
 * Declares the inventory service registered as IInventoryService, through which items are granted
 * by definition or by name and deleted by instance or by definition. Stackable items have
 * overloads of their own that carry a quantity, and catalog() gives read-only access.
 */
#pragma once

#include "shell/services/inventory_service.h"
#include "shell/zidu_app.h"

namespace zidu {

class EconomyInventoryService final : public Registered<IInventoryService> {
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
