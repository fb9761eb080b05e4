#pragma once

#include "platform/economy/catalog.h"

namespace zidu {

// Throws, naming the entry, when the catalog breaks something that the game relies on.
void CheckCatalog(const economy::Catalog& catalog);

}  // namespace zidu
