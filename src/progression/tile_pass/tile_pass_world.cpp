/*
 * Small lookups that the pass's systems share, so that they reach the service, the saves, the fuel
 * balance and the tile entities in one way. Nothing is cached here: each call asks the service or
 * the world again.
 */
#include "progression/tile_pass/tile_pass_world.h"

#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_references.h"
#include "shell/catalog_keys.h"
#include "shell/components/ui.h"
#include "shell/services/economy_services.h"

namespace zidu::tile_pass {

TilePassService& Pass() { return TilePassService::instance(); }
ISaveService& Prefs() { return EconomyServices::Saves(); }

bool ShowsTilePass(UiEntity view) {
    const TilePassReferences* references = TilePassReferences::Instance(Engine::Current());
    return references != nullptr && references->IsTilePass(view.Get<UiVisibleView>().viewName);
}

int FuelBalance() {
    return static_cast<int>(
        EconomyServices::CurrencyService().GetCurrencyBalance(CatalogKeys::Currencies::fuel));
}

// Finds the tile by its component's value, not by position. Callers test the result, as no tile
// may carry that index.
CoreEntity FreeTile(CoreContext& core, int index) {
    return core.EntityWith<&TilePassTransactionFreeIndex::value>(index);
}
CoreEntity VipTile(CoreContext& core, int index) {
    return core.EntityWith<&TilePassTransactionVIPIndex::value>(index);
}

void AddToBadge(CoreContext& core, int tiles) {
    if (const auto* count = core.Find<TilePassNotificationCount>()) {
        // The change is relative: a count of 3 with `tiles` at -1 becomes 2.
        core.Replace<TilePassNotificationCount>(count->value + tiles);
    }
}

}  // namespace zidu::tile_pass
