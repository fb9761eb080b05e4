#pragma once

#include <string>
#include <string_view>

#include "shell/services/purchase_manager.h"

namespace zidu {

// The table that ships, the asset that keeps its stored name "ProducPricePackages".
PriceTable LoadProductPrices();
// "<price> IRR", the price of a product without a row being 1000.
std::string GetIRRPriceMetadata(const PriceTable& table, std::string_view productId);
const ProductDesc* FindPrice(const PriceTable& table, std::string_view productId);

}  // namespace zidu
