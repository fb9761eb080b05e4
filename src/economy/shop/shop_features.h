#pragma once

#include "shell/systems.h"

namespace zidu {

// These three need the catalog mirror before them.
Feature ProfileItemsFeature();
Feature ShopTabsFeature();
Feature TableBackgroundFeature();

// Adds a pack that was bought, wherever that was, to its booster's count.
Feature BoosterPurchaseFeature();

// Checks and makes the buy popup's purchases, and then runs the decks.
Feature ShopFeature();
Feature ChatAndEmoteFeature();

}  // namespace zidu
