#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zidu {

// One row of the store's price table.
struct ProductDesc {
    std::string id;
    std::int64_t price = 0;  // Iranian rial
    std::string priceString;
    float usdprice = 0;
    std::string desc;
};

using PriceTable = std::vector<ProductDesc>;

// The store's price list; whoever sells through the store registers it.
class IZiduPurchaseManager {
public:
    virtual ~IZiduPurchaseManager() = default;

    virtual const PriceTable& CachedPrices() const = 0;
    // The product's rial price over the exchange rate.
    virtual float GetUSDPrice(std::string_view productId) const = 0;
    virtual float GetRialPriceOfUSD(float price) const = 0;
};

}  // namespace zidu
