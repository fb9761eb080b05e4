/*
 * Turns two component additions into events for the profile screens and the table. When the
 * UserDetails view becomes visible, InstantiateProfileItems is raised, and ProfileItemsView fills
 * its list in response. When a background is equipped, ChangeBackGround is raised on that same
 * item.
 */
#include "economy/shop/shop_features.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/shop.h"
#include "shell/components/ui.h"

namespace zidu {
namespace {

struct InitialProfileItemsSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) { return view.Get<UiVisibleView>().viewName == "UserDetails"; }
    void Execute(Batch) { core.Raise<InstantiateProfileItems>(); }
};

struct SetNewBackgroundSystem : ReactiveSystem<Added<GameEquippedItem>> {
    // Reads GameCatalogItem without a check, so an item must have its catalog entry before it is
    // equipped.
    bool Filter(Entity item) {
        return item.Get<GameCatalogItem>().HasTag(CatalogKeys::Tag::Background);
    }
    void Execute(Entity item) { item.Raise<ChangeBackGround>(); }
};

}  // namespace

Feature ProfileItemsFeature() { return Feature::Of<InitialProfileItemsSystem>(); }

Feature TableBackgroundFeature() { return Feature::Of<SetNewBackgroundSystem>(); }

}  // namespace zidu
