/*
 * Keeps a player's items and announces changes to them through the inventory's events. An item
 * points back to its inventory to raise events there; Delete clears that pointer, which is what
 * marks the item as discarded and makes later changes throw. Both CreateItem overloads go through
 * Create, which picks an id, adds the item by Restore and then announces it.
 */
#include "platform/economy/inventory.h"

#include <fmt/core.h>

#include <iterator>
#include <utility>

namespace zidu::economy {

// definition_ must be initialised before quantity_, since IsStackable reads it. A quantity of 5
// for an item that is not a stack becomes 1.
InventoryItem::InventoryItem(Inventory& inventory, const InventoryItemDefinition& definition,
                             std::string id, std::int64_t quantity)
    : inventory_(&inventory),
      definition_(definition),
      id_(std::move(id)),
      quantity_(IsStackable() ? quantity : 1),
      properties_(definition.defaultProperties) {
    if (quantity < 0) {
        throw std::invalid_argument(fmt::format("a negative quantity of \"{}\"", definition.key));
    }
}

bool InventoryItem::IsStackable() const {
    return dynamic_cast<const StackableInventoryItemDefinition*>(&definition_) != nullptr;
}

void InventoryItem::SetQuantity(std::int64_t quantity) {
    Inventory& owner = inventory();
    if (!IsStackable() || quantity < 0) {
        throw std::invalid_argument(
            fmt::format("\"{}\" cannot have a quantity of {}", definition_.key, quantity));
    }
    // The new quantity is in place before listeners run, and setting the same one raises nothing.
    // Zero is allowed and leaves the empty stack in the inventory.
    if (const auto previous = std::exchange(quantity_, quantity); previous != quantity) {
        owner.itemQuantityChanged.Raise(shared_from_this(), previous);
    }
}

const Property& InventoryItem::GetMutableProperty(std::string_view name) const {
    const auto found = properties_.find(name);
    if (found == properties_.end()) {
        throw std::out_of_range(
            fmt::format(R"("{}" has no mutable property "{}")", definition_.key, name));
    }
    return found->second;
}

void InventoryItem::SetMutableProperty(std::string_view name, const Property& value) {
    // Fetched first, so that a discarded item throws even when the value would not change.
    Inventory& owner = inventory();
    const Property& current = GetMutableProperty(name);
    // Compared after conversion: a whole 3 set on a property that holds 3.0 is no change. A failed
    // conversion throws before anything is written.
    if (Property next = value.As(current); next != current) {
        properties_.find(name)->second = std::move(next);
        owner.itemMutablePropertyChanged.Raise(shared_from_this(), name);
    }
}

Inventory& InventoryItem::inventory() const {
    if (hasBeenDiscarded()) {
        throw std::logic_error(fmt::format("this \"{}\" has been deleted", definition_.key));
    }
    return *inventory_;
}

std::vector<ItemPtr> Inventory::FindItems(const InventoryItemDefinition& definition) const {
    std::vector<ItemPtr> found;
    std::ranges::copy_if(items_, std::back_inserter(found),
                         [&](const ItemPtr& item) { return &item->definition() == &definition; });
    return found;
}

ItemPtr Inventory::FindItem(std::string_view id) const {
    const auto found = std::ranges::find(items_, id, &InventoryItem::id);
    return found == items_.end() ? nullptr : *found;
}

ItemPtr Inventory::CreateItem(const InventoryItemDefinition& definition) {
    return Create(definition, 1);
}

ItemPtr Inventory::CreateItem(const StackableInventoryItemDefinition& definition,
                              std::int64_t quantity) {
    return Create(definition, quantity);
}

ItemPtr Inventory::Restore(const InventoryItemDefinition& definition, std::string id,
                           std::int64_t quantity) {
    return items_.emplace_back(
        std::make_shared<InventoryItem>(*this, definition, std::move(id), quantity));
}

// Takes its own reference, so the item outlives the erase even if the caller passed the element of
// items_ itself.
bool Inventory::Delete(ItemPtr item) {
    if (std::erase(items_, item) == 0) {
        return false;
    }
    // Cleared before the event, so listeners already see the item as discarded.
    item->inventory_ = nullptr;
    itemDeleted.Raise(item);
    return true;
}

ItemPtr Inventory::Create(const InventoryItemDefinition& definition, std::int64_t quantity) {
    std::string id;
    // Restored items keep their ids without moving lastId_, so taken numbers are skipped: with "1"
    // and "2" restored, the first new item gets "3".
    do {
        id = std::to_string(++lastId_);
    } while (FindItem(id));
    ItemPtr item = Restore(definition, std::move(id), quantity);
    itemAdded.Raise(item);
    return item;
}

}  // namespace zidu::economy
