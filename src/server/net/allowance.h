#pragma once

#include <algorithm>

#include "server/net/link.h"

namespace zidu::server {

// Admits a steady rate, and a burst such as a stalled network lets go at once.
class Allowance {
public:
    // False when the rate is exceeded.
    bool Spend(double amount, double perSecond, Time now) {
        repaidAt_ = std::max(repaidAt_, now) + Time(amount / perSecond);
        return repaidAt_ - now <= kBurst;
    }

private:
    static constexpr Time kBurst{2};

    Time repaidAt_{};
};

}  // namespace zidu::server
