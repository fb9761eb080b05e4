#pragma once

#include <memory>

#include "platform/economy/definitions.h"
#include "platform/engine/event.h"

namespace zidu::economy {

class Inventory;
class InventoryItem;

// Keeps a deleted item readable for as long as anyone refers to it.
using ItemPtr = std::shared_ptr<InventoryItem>;

// Something that the player owns. Changing one that has been discarded throws.
class InventoryItem : public std::enable_shared_from_this<InventoryItem> {
public:
    InventoryItem(Inventory& inventory, const InventoryItemDefinition& definition, std::string id,
                  std::int64_t quantity);

    const InventoryItemDefinition& definition() const { return definition_; }
    const std::string& id() const { return id_; }
    bool IsStackable() const;
    bool hasBeenDiscarded() const { return inventory_ == nullptr; }

    // Always 1 for an item that is not a stack.
    std::int64_t quantity() const { return quantity_; }
    void SetQuantity(std::int64_t quantity);

    // These throw for a property that the definition lacks, and for a value of another type.
    const Property& GetMutableProperty(std::string_view name) const;
    void SetMutableProperty(std::string_view name, const Property& value);
    const Properties& mutableProperties() const { return properties_; }

private:
    friend class Inventory;

    Inventory& inventory() const;

    Inventory* inventory_;
    const InventoryItemDefinition& definition_;
    std::string id_;
    std::int64_t quantity_;
    Properties properties_;
};

// The player's items, oldest first. Its events are raised inside the call that made the change.
class Inventory {
public:
    Inventory() = default;
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    const std::vector<ItemPtr>& items() const { return items_; }
    std::vector<ItemPtr> FindItems(const InventoryItemDefinition& definition) const;
    ItemPtr FindItem(std::string_view id) const;

    ItemPtr CreateItem(const InventoryItemDefinition& definition);
    ItemPtr CreateItem(const StackableInventoryItemDefinition& definition, std::int64_t quantity);
    // Brings back a saved item, without an event.
    ItemPtr Restore(const InventoryItemDefinition& definition, std::string id,
                    std::int64_t quantity);

    // False when it has gone already.
    bool Delete(ItemPtr item);

    Event<const ItemPtr&> itemAdded;
    Event<const ItemPtr&> itemDeleted;
    // With the quantity before the change.
    Event<const ItemPtr&, std::int64_t> itemQuantityChanged;
    // With the property's name.
    Event<const ItemPtr&, std::string_view> itemMutablePropertyChanged;

private:
    ItemPtr Create(const InventoryItemDefinition& definition, std::int64_t quantity);

    std::vector<ItemPtr> items_;
    std::int64_t lastId_ = 0;
};

}  // namespace zidu::economy
