/*
 * Builds the shop's tabs when the Shop view is first shown. The systems share one filter and one
 * way of adding tiles: default items come first, then one system per store turns its transactions
 * into ShopItem components, and the last raises InstantiateShopItems. That event closes the
 * filter, so the tiles are not added again. The catalog entities must exist beforehand, since
 * offers are attached to them.
 */
#include "economy/catalog/catalog_items.h"
#include "economy/shop/shop_features.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/currencies.h"
#include "shell/components/shop.h"
#include "shell/components/transactions.h"
#include "shell/components/ui.h"
#include "shell/saturate.h"

namespace zidu {
namespace {

namespace Tag = CatalogKeys::Tag;
namespace Stores = CatalogKeys::Stores;
namespace StaticProperties = CatalogKeys::StaticProperties;

struct FirstShowingSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        // Each derived system uses this test, so none of them may raise InstantiateShopItems
        // before the others have run.
        return view.Get<UiVisibleView>().viewName == "Shop" && !core.Has<InstantiateShopItems>();
    }

    // Appends one tile to the store's tab and creates the tab on first use, so a store without
    // items gets no tab. Keys are not checked for duplicates.
    void AddTile(const std::string& store, CoreEntity item) {
        CoreEntity tab = core.EntityWith<&ShopTab::store>(store);
        if (!tab) {
            tab = core.Create<ShopTab>(store);
        }
        // Taken as a copy and put back with Replace, so that the change goes through the component
        // system and not past it.
        std::vector<std::string> keys = tab.Get<ShopTab>().itemKeys;
        keys.push_back(KeyOf(item));
        tab.Replace<ShopTab>(store, std::move(keys));
    }
};

struct InitialDefaultShopItemsSystem : FirstShowingSystem {
    void Execute(Batch) {
        constexpr std::pair<const char*, const char*> kTabs[]{
            {Tag::Avatar, Stores::avatar},
            {Tag::Frame, Stores::frame},
            {Tag::BackCard, Stores::backCard},
            {Tag::Background, Stores::background}};
        for (const CoreEntity item : core.With<GameCatalogItem>()) {
            const auto& entry = item.Get<GameCatalogItem>();
            for (const auto& [kind, store] : kTabs) {
                // Both tags are needed. An item tagged Default and Frame, for example, lands in
                // the frame store at price 0, with its own key standing where a sold item has its
                // offer's key.
                if (entry.HasTag(Tag::Default) && entry.HasTag(kind)) {
                    item.Replace<ShopItem>(entry.key, entry.key, entry.tags, 0,
                                           StaticText(item, StaticProperties::Image), GemPicture());
                    AddTile(store, item);
                }
            }
        }
    }

    const std::string& GemPicture() {
        // Default items cost nothing but still need a currency icon, so they borrow the gem's; the
        // gem currency must already be in the foundation context.
        const auto gem =
            foundation.EntityWith<&EconomyCurrency::name>(CatalogKeys::Currencies::gem);
        return gem.Get<EconomyCurrency>()
            .value->GetStaticProperty(StaticProperties::Image)
            .AsString();
    }
};

struct StoreItemsSystem : FirstShowingSystem {
    // Set for each row in ShopTabsFeature; it selects the transactions and also names the tab.
    std::string store;

    void Execute(Batch) {
        for (const FoundationEntity entity : foundation.EntitiesWith<&StoreId::value>(store)) {
            // Transactions tagged BeforeGame belong to the store but get no tile.
            if (entity.Has<VirtualTransaction>() && !entity.Get<Tags>().Has(Tag::BeforeGame)) {
                Offer(*entity.Get<VirtualTransaction>().values);
            }
        }
    }

    // Only the first payout and the first cost count, and at() throws if either list is empty. If
    // two offers pay out the same item, the later one's ShopItem replaces the earlier.
    void Offer(const economy::VirtualTransaction& offer) {
        const economy::Exchange& payout = offer.payout.at(0);
        const CoreEntity item = CatalogEntity(payout.tradableDefinition->key);
        if (!item) {
            return;  // withheld from this version
        }
        item.Replace<ShopItem>(
            offer.key, KeyOf(item), offer.tags, SaturateToInt(offer.costs.at(0).amount),
            store == Stores::chat ? "" : offer.GetStaticProperty(StaticProperties::Icon).AsString(),
            offer.GetStaticProperty(StaticProperties::CurrencyIcon).AsString());
        // A booster payout of 5 stores a pack size of 5; a payout of 1 stores nothing, and the
        // details view then shows a quantity of 0.
        if (store == Stores::booster && payout.amount > 1) {
            item.Replace<ShopItemQuantityForBuy>(SaturateToInt(payout.amount));
        }
        AddTile(store, item);
    }
};

struct FinishShopItemsSystem : FirstShowingSystem {
    void Execute(Batch) { core.Raise<InstantiateShopItems>(); }
};

}  // namespace

Feature ShopTabsFeature() {
    // Runs ahead of the store rows so that, in a tab with both, the default items come before
    // those for sale.
    Feature tabs = Feature::Of<InitialDefaultShopItemsSystem>();
    tabs.AddRow<StoreItemsSystem>("InitialBoosterShopItemsSystem", Stores::booster)
        .AddRow<StoreItemsSystem>("InitialBackgroundShopItemsSystem", Stores::background)
        .AddRow<StoreItemsSystem>("InitialBackCardShopItemsSystem", Stores::backCard)
        .AddRow<StoreItemsSystem>("InitialAvatarShopItemsSystem", Stores::avatar)
        .AddRow<StoreItemsSystem>("InitialFrameShopItemsSystem", Stores::frame)
        .AddRow<StoreItemsSystem>("InitialChatShopItemsSystem", Stores::chat)
        .AddRow<StoreItemsSystem>("InitialEmoteShopItemsSystem", Stores::emote)
        .Add<FinishShopItemsSystem>();
    return tabs;
}

}  // namespace zidu
