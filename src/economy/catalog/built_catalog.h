#pragma once

#include <string_view>

namespace zidu {

// The image of the catalog that the build read from the files of assets/catalog/, which it ships.
std::string_view BuiltCatalogImage();

}  // namespace zidu
