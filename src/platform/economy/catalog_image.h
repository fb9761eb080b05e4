#pragma once

#include <string>
#include <string_view>

#include "platform/economy/catalog.h"

namespace zidu::economy {

// A catalog written whole as bytes, so that it is read back without parsing, filling in families
// or looking up keys: for a catalog that was read and checked when the game was built. The bytes
// are the same on every machine.
std::string WriteCatalogImage(const Catalog& catalog);

// `image` is what WriteCatalogImage() wrote; nothing else is looked for.
Catalog ReadCatalogImage(std::string_view image);

}  // namespace zidu::economy
