#include "economy/catalog/game_catalog.h"

#include <fmt/core.h>

#include "economy/catalog/built_catalog.h"
#include "economy/catalog/catalog_checks.h"
#include "economy/catalog/catalog_files.h"
#include "platform/economy/catalog_image.h"
#include "platform/economy/catalog_reader.h"

namespace zidu {
namespace {

// Whether each file is the one that the game was built with. A digest of a compiled-in file costs
// no reading; one given in its place is read, and then read again as the catalog, which wins.
bool AreAsBuilt(const Assets& assets, const std::vector<std::string>& files) {
    const Assets shipped;
    return std::ranges::all_of(files, [&](const std::string& file) {
        return assets.Digest(file) == shipped.Digest(file);
    });
}

economy::Catalog ParseCatalog(const Assets& assets, const std::vector<std::string>& files) {
    economy::Catalog catalog;
    for (const std::string& file : files) {
        try {
            economy::ReadCatalogFile(assets.Read(file).value(), catalog);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
        }
    }
    return catalog;
}

}  // namespace

economy::Catalog LoadGameCatalog(const Assets& assets) {
    const std::vector<std::string> files = CatalogFiles(&Assets::List);
    economy::Catalog catalog = AreAsBuilt(assets, files)
                                   ? economy::ReadCatalogImage(BuiltCatalogImage())
                                   : ParseCatalog(assets, files);
    CheckCatalog(catalog);
    return catalog;
}

}  // namespace zidu
