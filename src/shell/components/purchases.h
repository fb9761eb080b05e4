#pragma once

#include <string>

#include "shell/component.h"

namespace zidu {

// What the player has bought for real money.
struct PurchaseCount : CoreComponent<Unique> {
    int value = 0;
};
struct TotalPurchaseAmount : CoreComponent<Unique> {
    float value = 0;
};

// One completed store purchase: the product id, which is also the key of its transaction.
struct BuySuccessful : CoreComponent<DestroyAtCleanup> {
    std::string value;
};

}  // namespace zidu
