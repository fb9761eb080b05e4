#pragma once

#include "shell/systems.h"

namespace zidu {

// Mirrors the economy library in the foundation world, and saves it. The five after it are its
// parts.
Feature EconomyFeature();
Feature EconomyCurrencyFeature();
Feature EconomyInventoryItemFeature();
Feature TransactionFeature();
Feature EconomyTimerFeature();
Feature EconomySaveFeature();

// From the foundation world to the core world. The boosters' counts need the other two before them.
Feature CatalogMirrorFeature();
Feature CurrencyMirrorFeature();
Feature BoosterQuantityMirrorFeature();

}  // namespace zidu
