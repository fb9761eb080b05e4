/*
 * Copies the catalog, the owned items, the balances and the booster counts from foundation
 * entities to core components. Catalog entities come first, because owned items and booster stacks
 * find their core entity by its key. Currency loading also raises the flag that lets the booster
 * counts through in that frame.
 */
#include "economy/economy_features.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/currencies.h"
#include "shell/components/inventory_items.h"
#include "shell/components/profile.h"
#include "shell/saturate.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

namespace Tag = CatalogKeys::Tag;
namespace MutableProperties = CatalogKeys::MutableProperties;

// Set in the one frame in which the economy is loaded.
struct LoadBoostersQuantity : CoreComponent<Unique, DestroyAtCleanup> {};

CoreEntity CatalogEntityOf(CoreContext& core, FoundationEntity item) {
    return core.EntityWith<&GameCatalogItem::key>(item.Get<InventoryKey>().value);
}

// A currency other than these two has no core component and is ignored.
void MirrorBalance(CoreContext& core, std::string_view currency, std::int64_t balance) {
    if (currency == CatalogKeys::Currencies::coin) {
        core.Replace<Currency>(SaturateToInt(balance));
    } else if (currency == CatalogKeys::Currencies::gem) {
        core.Replace<Gem>(SaturateToInt(balance));
    }
}

struct CreateCoreCatalogEntitiesSystem : ReactiveSystem<Added<CatalogItem>> {
    void Execute(Entity entry) {
        core.Create<GameCatalogItem>(entry.Get<CatalogKey>().value, entry.Get<Tags>().values);
    }
};

// Ownership is a flag on the catalog's core entity, so several copies of one item share that
// entity. Boosters are left out and get an ItemQuantity instead.
struct CreateCoreInventoryEntitiesSystem : ReactiveSystem<Added<InventoryItem>> {
    bool Filter(Entity owned) { return !owned.Get<Tags>().Has(Tag::Booster); }
    void Execute(Entity owned) {
        const economy::InventoryItem& item = *owned.Get<InventoryItem>().value;
        const CoreEntity entity = CatalogEntityOf(core, owned).Raise<GameInventoryItem>();
        if (item.GetMutableProperty(MutableProperties::Equipped).AsBool()) {
            entity.Raise<GameEquippedItem>();
        }
        // The saved slot is restored here. It may be kNoDeckSlot, which RemoveDeckIdSystem stores
        // for an item taken out of its deck.
        if (owned.Get<Tags>().Has(Tag::Emote)) {
            entity.Replace<EmoteDeckId>(item.GetMutableProperty(MutableProperties::DeckId).AsInt());
        }
        if (owned.Get<Tags>().Has(Tag::Chat)) {
            entity.Replace<ChatDeckId>(item.GetMutableProperty(MutableProperties::DeckId).AsInt());
        }
    }
};

struct LoadEconomyCurrencySystem : ReactiveSystem<Added<EconomyCurrency>> {
    void Execute(Entity entity) {
        // Raised once for each loaded currency, which is harmless for a unique flag. Booster
        // counts are therefore taken only in a frame in which a currency is added.
        core.Raise<LoadBoostersQuantity>();
        const std::string& name = entity.Get<EconomyCurrency>().name;
        MirrorBalance(core, name, EconomyServices::CurrencyService().GetCurrencyBalance(name));
    }
};

struct CurrencyChangesSystem : ReactiveSystem<Added<EconomyCurrencyBalanceChanged>> {
    void Execute(Entity entity) {
        const auto& change = entity.Get<EconomyCurrencyBalanceChanged>();
        MirrorBalance(core, change.currency->key, change.currentBalance);
    }
};

// Later changes reach the counts through the boosters' purchases and uses.
struct LoadBoostersQuantityForFirstTimeSystem : ReactiveSystem<Added<EconomyQuantity>> {
    // Without the flag, a stack added later would be counted here and again by the purchase that
    // brought it.
    bool Filter(Entity) { return core.Has<LoadBoostersQuantity>(); }
    void Execute(Entity stack) {
        const CoreEntity entity = CatalogEntityOf(core, stack);
        const std::int64_t counted =
            entity.Has<ItemQuantity>() ? entity.Get<ItemQuantity>().value : 0;
        // Stacks of one booster add up: 3 and then 4 give 7. The inner narrowing keeps both terms
        // within int, so the 64-bit sum cannot overflow before the outer one narrows it.
        entity.Replace<ItemQuantity>(
            SaturateToInt(counted + SaturateToInt(stack.Get<EconomyQuantity>().value)));
    }
};

}  // namespace

Feature CatalogMirrorFeature() {
    return Feature::Of<CreateCoreCatalogEntitiesSystem, CreateCoreInventoryEntitiesSystem>();
}

Feature CurrencyMirrorFeature() {
    return Feature::Of<LoadEconomyCurrencySystem, CurrencyChangesSystem>();
}

Feature BoosterQuantityMirrorFeature() {
    return Feature::Of<LoadBoostersQuantityForFirstTimeSystem>();
}

}  // namespace zidu
