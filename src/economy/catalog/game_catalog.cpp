#include "economy/catalog/game_catalog.h"

#include <fmt/core.h>

#include "economy/catalog/catalog_checks.h"
#include "platform/economy/catalog_reader.h"

namespace zidu {
namespace {

// Each file may refer to those before it.
std::vector<std::string> CatalogFiles() {
    std::vector<std::string> files{"catalog/tags.json", "catalog/currencies.json",
                                   "catalog/items.json", "catalog/stores.json"};
    std::ranges::move(Assets::List("catalog/transactions/"), std::back_inserter(files));
    files.emplace_back("catalog/maps.json");
    return files;
}

}  // namespace

economy::Catalog LoadGameCatalog(const Assets& assets) {
    economy::Catalog catalog;
    for (const std::string& file : CatalogFiles()) {
        try {
            economy::ReadCatalogFile(assets.Read(file).value(), catalog);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
        }
    }
    CheckCatalog(catalog);
    return catalog;
}

}  // namespace zidu
