#pragma once

#include <string>
#include <vector>

namespace zidu {

// What a store module reports to the purchasing layer.
class StoreCallback {
public:
    struct Product {
        std::string id;
        std::string priceMetadata;  // "<price> IRR"
    };

    virtual ~StoreCallback() = default;
    virtual void OnProductsRetrieved(const std::vector<Product>& products) = 0;
    virtual void OnPurchaseSucceeded(const std::string& productId, const std::string& receipt,
                                     const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& message) = 0;
};

}  // namespace zidu
