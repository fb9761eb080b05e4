/*
 * Loads the product prices from a config asset through JSON and looks products up by id, in the
 * order of the table.
 */
#include "monetisation/store/price_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "shell/config/package_config.h"

namespace zidu {

// A row without id or price throws; the other fields fall back to empty or zero.
void from_json(const nlohmann::json& row, ProductDesc& product) {
    product.id = row.at("id").get<std::string>();
    product.price = row.at("price").get<std::int64_t>();
    product.priceString = row.value("priceString", "");
    product.usdprice = row.value("usdprice", 0.0F);
    product.desc = row.value("desc", "");
}

namespace {

struct ProductPricePackages {
    PriceTable productPrices;
};

void from_json(const nlohmann::json& asset, ProductPricePackages& packages) {
    packages.productPrices = asset.at("ProductPrices").get<PriceTable>();
}

}  // namespace

PriceTable LoadProductPrices() {
    return ConfigAssets::Load<ProductPricePackages>("ProducPricePackages").productPrices;
}

// The result points into the table, so it lasts only as long as the table is alive and unchanged.
// Of duplicate ids the first row wins.
const ProductDesc* FindPrice(const PriceTable& table, std::string_view productId) {
    const auto row = std::ranges::find(table, productId, &ProductDesc::id);
    return row == table.end() ? nullptr : &*row;
}

std::string GetIRRPriceMetadata(const PriceTable& table, std::string_view productId) {
    const ProductDesc* row = FindPrice(table, productId);
    return fmt::format("{} IRR", row != nullptr ? row->price : 1000);
}

}  // namespace zidu
