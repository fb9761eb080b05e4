#pragma once

#include "platform/economy/catalog.h"
#include "platform/engine/assets.h"

namespace zidu {

// Reads assets/catalog/ and checks it. Throws, naming the entry that is wrong.
economy::Catalog LoadGameCatalog(const Assets& assets);

}  // namespace zidu
