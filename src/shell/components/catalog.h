#pragma once

#include <string>
#include <vector>

#include "shell/component.h"

namespace zidu {

// One entity for each item of the catalog.
struct GameCatalogItem : CoreComponent<> {
    std::string Key;
    std::vector<std::string> Tag;
    static constexpr std::tuple kPrimaryKeys{&GameCatalogItem::Key};
};
struct GameInventoryItem : CoreComponent<SelfAdded> {};
struct GameEquippedItem : CoreComponent<SelfAdded, SelfRemoved, AnyAdded> {};
struct ItemQuantity : CoreComponent<SelfAdded, AnyAdded> {
    int value = 0;
};

// Show this item's picture on the table.
struct ChangeBackGround : CoreComponent<AnyAdded, RemoveAtCleanup> {};

struct ShowNotEnoughCurrency : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};
struct GoToShopAfterNotEnoughCurrency : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};

}  // namespace zidu
