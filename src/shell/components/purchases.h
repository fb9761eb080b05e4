#pragma once

#include "shell/component.h"

namespace zidu {

// What the player has bought for real money.
struct PurchaseCount : CoreComponent<Unique> {
    int value = 0;
};
struct TotalPurchaseAmount : CoreComponent<Unique> {
    float value = 0;
};

}  // namespace zidu
