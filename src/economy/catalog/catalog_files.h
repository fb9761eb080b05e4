#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zidu {

// The files of the game's catalog under assets/, in the order in which they are read: each may
// refer to those before it. `list` gives the names that begin with a prefix, in alphabetical order.
template <class List>
std::vector<std::string> CatalogFiles(const List& list) {
    std::vector<std::string> files{"catalog/tags.json", "catalog/currencies.json",
                                   "catalog/items.json", "catalog/stores.json"};
    for (std::string& file : list("catalog/transactions/")) {
        files.push_back(std::move(file));
    }
    files.emplace_back("catalog/maps.json");
    return files;
}

}  // namespace zidu
