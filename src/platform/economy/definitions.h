#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/economy/property_value.h"

// The entries of a catalog. They never change, and pointers to them hold as long as it lives.
namespace zidu::economy {

struct CatalogItem {
    virtual ~CatalogItem() = default;

    bool HasTag(std::string_view tag) const { return std::ranges::count(tags, tag) > 0; }
    bool HasStaticProperty(std::string_view name) const { return staticProperties.contains(name); }

    const Property& GetStaticProperty(std::string_view name) const {
        const auto found = staticProperties.find(name);
        if (found == staticProperties.end()) {
            throw std::out_of_range('"' + key + "\" has no property \"" + std::string(name) + '"');
        }
        return found->second;
    }

    std::string key;
    // A translation id; empty for an entry that is never shown by name.
    std::string displayName;
    std::vector<std::string> tags;
    Properties staticProperties;
};

// What can be paid or paid out.
struct TradableDefinition : CatalogItem {};

struct Currency : TradableDefinition {
    std::int64_t initialBalance = 0;
};

struct InventoryItemDefinition : TradableDefinition {
    // The mutable properties of its items, with the values that a new one has.
    Properties defaultProperties;
    // How many a new player owns.
    int initialAllocation = 0;
};

// Its items are stacks, of which a player may hold several.
struct StackableInventoryItemDefinition : InventoryItemDefinition {};

struct Exchange {
    const TradableDefinition* tradableDefinition = nullptr;
    std::int64_t amount = 0;
};

struct BaseTransaction : CatalogItem {
    std::vector<Exchange> payout;
};

struct VirtualTransaction : BaseTransaction {
    std::vector<Exchange> costs;
};

// Paid for in the device's store, where its key is the product's id.
struct IAPTransaction : BaseTransaction {};

struct Store : CatalogItem {
    std::vector<const BaseTransaction*> transactions;
};

struct GameParameter : CatalogItem {};

}  // namespace zidu::economy
