#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "shell/component.h"

namespace zidu {

// The offer of an item, on its catalog entity from the shop's first showing on. A free default
// item has its own key for a transaction key.
struct ShopItem : CoreComponent<> {
    std::string transactionKey;
    std::string itemKey;
    std::vector<std::string> tags;
    int price = 0;
    std::string shopIcon;  // a Clip's key for an emote, and empty for a phrase
    std::string shopCurrencyIcon;
    static constexpr std::tuple kPrimaryKeys{&ShopItem::transactionKey};

    bool HasTag(std::string_view tag) const { return std::ranges::count(tags, tag) > 0; }
};
// On a booster that is sold in packs.
struct ShopItemQuantityForBuy : CoreComponent<> {
    int value = 0;
};
// The items of one tab, in the order of their tiles.
struct ShopTab : CoreComponent<> {
    std::string store;
    std::vector<std::string> itemKeys;
    static constexpr std::tuple kPrimaryKeys{&ShopTab::store};
};
// The tabs have been filled, which happens once in a run.
struct InstantiateShopItems : CoreComponent<Unique, AnyAdded> {};

// The key of the item that the buy popup offers.
struct ItemDetailForBuy : CoreComponent<Unique, AnyAdded> {
    std::string value;
};
// On the holder of ItemDetailForBuy: buy it.
struct BuyItemOrder : CoreComponent<RemoveAtCleanup> {};

// The outcomes of an order: bought, too dear, or affordable and yet turned down.
struct BuyItemIsSuccessFully : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};
struct BuyItemIsFailed : CoreComponent<Unique, DestroyAtCleanup> {};
struct BuyItemIsRefused : CoreComponent<Unique, AnyAdded, DestroyAtCleanup> {};

// The profile's pickers have been filled, which happens once in a run.
struct InstantiateProfileItems : CoreComponent<Unique, AnyAdded> {};
// The player confirmed the profile; a request to whoever keeps a copy of it.
struct UpdateAvatarURL : CoreComponent<DestroyAtCleanup> {};

}  // namespace zidu
