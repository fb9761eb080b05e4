#pragma once

#include "platform/economy/catalog.h"
#include "platform/economy/inventory.h"

namespace zidu {

// The catalog and the player's items. A change reaches the foundation world in the next frame.
class IInventoryService {
public:
    virtual ~IInventoryService() = default;

    // An unknown key is logged and grants nothing. A quantity makes a new stack.
    virtual void GrantItem(const economy::InventoryItemDefinition& definition) = 0;
    virtual void GrantItem(std::string_view item) = 0;
    virtual void GrantItem(const economy::StackableInventoryItemDefinition& definition,
                           std::int64_t quantity) = 0;
    virtual void GrantItem(std::string_view item, std::int64_t quantity) = 0;

    virtual void DeleteItem(const economy::ItemPtr& item) = 0;
    // Deletes every item of it.
    virtual void DeleteItem(const economy::InventoryItemDefinition& definition) = 0;

    // None when no entry of that kind has the key.
    template <class T = economy::CatalogItem>
    const T* Find(std::string_view key) const {
        return catalog().Find<T>(key);
    }
    // Takes a tag or a predicate.
    template <class T = economy::CatalogItem, class Filter>
    std::vector<const T*> FindItems(const Filter& filter) const {
        return catalog().FindItems<T>(filter);
    }
    template <class T = economy::CatalogItem>
    std::vector<const T*> GetItems() const {
        return catalog().GetItems<T>();
    }

private:
    virtual const economy::Catalog& catalog() const = 0;
};

}  // namespace zidu
