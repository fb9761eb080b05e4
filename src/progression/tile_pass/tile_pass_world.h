#pragma once

#include "progression/tile_pass/tile_pass_service.h"
#include "shell/contexts.h"

// What the pass's systems share: its service and store, its screen, and its tiles and balances as
// the core world holds them.
namespace zidu::tile_pass {

namespace Keys = TilePassPrefKeys;

TilePassService& Pass();
ISaveService& Prefs();

// Whether the view just shown is the pass's screen, as its references name it.
bool ShowsTilePass(UiEntity view);

int FuelBalance();

CoreEntity FreeTile(CoreContext& core, int index);
CoreEntity VipTile(CoreContext& core, int index);

// Nothing before the badge has its first count.
void AddToBadge(CoreContext& core, int tiles);

}  // namespace zidu::tile_pass
