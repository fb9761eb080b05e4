#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "shell/component.h"

namespace zidu {

// One entity for each item of the catalog.
struct GameCatalogItem : CoreComponent<> {
    std::string key;
    std::vector<std::string> tags;
    static constexpr std::tuple kPrimaryKeys{&GameCatalogItem::key};

    bool HasTag(std::string_view tag) const { return std::ranges::count(tags, tag) > 0; }
};
struct GameInventoryItem : CoreComponent<SelfAdded> {};
struct GameEquippedItem : CoreComponent<SelfAdded, SelfRemoved, AnyAdded> {};
struct ItemQuantity : CoreComponent<SelfAdded, AnyAdded> {
    int value = 0;
};

// The slot of an owned emote (0 to 7) or phrase (0 to 5), or -1 when it is in none.
struct EmoteDeckId : CoreComponent<AnyAdded, AnyRemoved> {
    int value = 0;
};
struct ChatDeckId : CoreComponent<AnyAdded, AnyRemoved> {
    int value = 0;
};

// Show this item's picture on the table.
struct ChangeBackGround : CoreComponent<AnyAdded, RemoveAtCleanup> {};

struct ShowNotEnoughCurrency : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};
struct GoToShopAfterNotEnoughCurrency : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};

}  // namespace zidu
