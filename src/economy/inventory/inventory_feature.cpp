/*
 * Mirrors the economy library's inventory as entities in the foundation world. Loader systems
 * subscribe to the library's events and create entities for the catalog and for the items already
 * held. Later changes arrive as event entities in the next frame, each with a request to save, and
 * the reactive systems apply them. Control also runs the other way: a missing must-exist item is
 * created, and an empty stack deleted, in the library.
 */
#include "economy/economy_features.h"
#include "economy/foundation/foundation_systems.h"
#include "shell/catalog_keys.h"
#include "shell/components/inventory_items.h"

namespace zidu {
namespace {

using economy::ItemPtr;

bool IsAvailable(const economy::CatalogItem& definition) {
    return !definition.HasTag(CatalogKeys::Tag::NotAvailableInPatch);
}

// Used both for the items held at the start and for those added later, so the two get the same
// components. An unavailable item gets no entity but is left as it is in the library.
void CreateItemEntity(FoundationContext& foundation, const ItemPtr& item) {
    if (!IsAvailable(item->definition())) {
        return;
    }
    const auto entity =
        foundation.Create<InventoryItem>(item).Add<InventoryItemDefinition>(&item->definition());
    if (item->IsStackable()) {
        // Only stacks carry EconomyQuantity, so the system that deletes at zero never sees
        // individual items.
        entity.Add<StackableInventoryItem>(item).Add<EconomyQuantity>(item->quantity());
    } else {
        entity.Add<IndividualInventoryItem>(item);
    }
    entity.Add<InventoryKey>(item->definition().key);
}

void OnItemAdded(const ItemPtr& item) {
    ReportChangeNextFrame([item](FoundationContext& world) { world.Create<ItemAdded>(item); });
}

void OnItemDeleted(const ItemPtr& item) {
    ReportChangeNextFrame([item](FoundationContext& world) { world.Create<ItemDeleted>(item); });
}

// The previous quantity is captured at once, but the current one is read when the event is created
// in the next frame. If a stack goes from 5 to 3 to 0 within one frame, the events carry 5 and 0,
// then 3 and 0. Both give the stack its latest quantity.
void OnItemQuantityChanged(const ItemPtr& item, std::int64_t previous) {
    ReportChangeNextFrame([item, previous](FoundationContext& world) {
        world.Create<ItemQuantityChanged>(item, previous, item->quantity());
    });
}

// No system needs to hear of this, so nothing is written to the world; the empty write is there
// for the save request that comes with it.
void OnMutablePropertyChanged(const ItemPtr&, std::string_view) {
    ReportChangeNextFrame([](FoundationContext&) {});
}

// Listed first so that the library's events are already heard when a later system creates
// must-exist items. Those items get their entities only through itemAdded.
struct SubscribeEconomyInventoryItemEventSystems : LoaderSystem {
    void Execute(Batch) {
        economy::Inventory& inventory = EconomyLibrary().inventory;
        inventory.itemAdded.Subscribe(engine.detached, OnItemAdded);
        inventory.itemQuantityChanged.Subscribe(engine.detached, OnItemQuantityChanged);
        inventory.itemDeleted.Subscribe(engine.detached, OnItemDeleted);
        inventory.itemMutablePropertyChanged.Subscribe(engine.detached, OnMutablePropertyChanged);
    }
};

struct CreateCatalogItemSystem : LoaderSystem {
    void Execute(Batch) {
        using Stackable = economy::StackableInventoryItemDefinition;
        for (const auto* definition :
             EconomyLibrary().catalog.FindItems<economy::InventoryItemDefinition>(IsAvailable)) {
            const Entity entity = foundation.Create<CatalogItem>();
            // A stackable definition is recorded under both types, so its entity is found by a
            // search for either.
            if (const auto* stackable = dynamic_cast<const Stackable*>(definition)) {
                entity.Add<StackableInventoryItemDefinition>(stackable);
            }
            entity.Add<InventoryItemDefinition>(definition)
                .Add<Tags>(definition->tags)
                .Add<CatalogKey>(definition->key);
        }
    }
};

// Covers the items that were in the library before anyone subscribed, for which no itemAdded event
// reaches this feature.
struct CreateInventoryItem : LoaderSystem {
    void Execute(Batch) {
        for (const ItemPtr& item : EconomyLibrary().inventory.items()) {
            CreateItemEntity(foundation, item);
        }
    }
};

// Gives the player each available item tagged MustExist that they do not hold yet. It must follow
// CreateInventoryItem, whose InventoryKey entities tell it what is held; before them, every such
// item would seem missing and be created again. Unavailable definitions have no CatalogItem entity
// and so are never granted here.
struct CreateItemInventoryForMustExistItemCatalogSystem : ReactiveSystem<Added<CatalogItem>> {
    bool Filter(Entity entity) { return entity.Get<Tags>().Has(CatalogKeys::Tag::MustExist); }
    void Execute(Entity entity) {
        const auto& definition = *entity.Get<InventoryItemDefinition>().value;
        if (foundation.EntitiesWith<&InventoryKey::value>(definition.key).empty()) {
            // Makes no entity itself: the library reports the new item, and OnItemAddedSystem
            // mirrors it in the next frame.
            EconomyLibrary().inventory.CreateItem(definition);
        }
    }
};

struct OnItemAddedSystem : ReactiveSystem<Added<ItemAdded>> {
    void Execute(Entity event) { CreateItemEntity(foundation, event.Get<ItemAdded>().value); }
};

struct AddTagToInventoryItemsSystem : ReactiveSystem<Added<InventoryItem>> {
    bool Filter(Entity entity) { return !entity.Has<Tags>(); }
    void Execute(Entity entity) {
        entity.Add<Tags>(entity.Get<InventoryItemDefinition>().value->tags);
    }
};

// Asks every mirrored item whether it has been discarded, instead of matching events to entities,
// so one pass handles all the deletions of a batch.
struct OnItemDeletedSystem : ReactiveSystem<Added<ItemDeleted>> {
    void Execute(Batch) {
        for (const Entity entity : foundation.With<InventoryItem>()) {
            if (entity.Get<InventoryItem>().value->hasBeenDiscarded()) {
                entity.Raise<EconomyDestroyed>();
            }
        }
    }
};

// By the item itself: the player may hold several stacks of one definition.
struct OnItemQuantityChangedSystem : ReactiveSystem<Added<ItemQuantityChanged>> {
    void Execute(Entity event) {
        const auto& change = event.Get<ItemQuantityChanged>();
        for (const Entity stack :
             foundation.EntitiesWith<&StackableInventoryItem::value>(change.item)) {
            // A stack already marked for destruction is left alone. Replacing its quantity with 0
            // again would wake DestroyItemOnZeroQuantitySystem and delete the item a second time.
            if (!stack.Has<EconomyDestroyed>()) {
                stack.Replace<EconomyQuantity>(change.currentValue);
            }
        }
    }
};

// Ends a used-up stack. When 3 units drop to 0, the change event sets EconomyQuantity to 0, this
// filter lets the stack through, and the item leaves the library. A stack loaded with 0 goes the
// same way.
struct DestroyItemOnZeroQuantitySystem : ReactiveSystem<Added<EconomyQuantity>> {
    bool Filter(Entity stack) { return stack.Get<EconomyQuantity>().value == 0; }
    void Execute(Entity stack) {
        // The entity is marked first and the item deleted after, so the mark is there before the
        // library reports the deletion.
        EconomyLibrary().inventory.Delete(
            stack.Raise<EconomyDestroyed>().Get<InventoryItem>().value);
    }
};

}  // namespace

Feature EconomyInventoryItemFeature() {
    return Feature::Of<SubscribeEconomyInventoryItemEventSystems, CreateCatalogItemSystem,
                       CreateInventoryItem, CreateItemInventoryForMustExistItemCatalogSystem,
                       OnItemAddedSystem, AddTagToInventoryItemsSystem, OnItemDeletedSystem,
                       OnItemQuantityChangedSystem, DestroyItemOnZeroQuantitySystem>();
}

}  // namespace zidu
