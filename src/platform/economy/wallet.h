#pragma once

#include <limits>
#include <map>

#include "platform/economy/definitions.h"
#include "platform/engine/event.h"

namespace zidu::economy {

// The player's balances. A change that would make one negative, or overflow it, is refused.
class Wallet {
public:
    static constexpr std::int64_t kMaxBalance = std::numeric_limits<std::int64_t>::max();

    std::int64_t Get(const Currency& currency) const {
        const auto found = balances_.find(&currency);
        return found == balances_.end() ? currency.initialBalance : found->second;
    }

    bool Set(const Currency& currency, std::int64_t balance) {
        if (balance < 0) {
            return false;
        }
        if (const std::int64_t previous = Get(currency); previous != balance) {
            balances_[&currency] = balance;
            balanceChanged.Raise(currency, previous);
        }
        return true;
    }

    bool Add(const Currency& currency, std::int64_t amount) {
        return amount >= 0 && amount <= kMaxBalance - Get(currency) &&
               Set(currency, Get(currency) + amount);
    }

    bool Remove(const Currency& currency, std::int64_t amount) {
        return amount >= 0 && Set(currency, Get(currency) - amount);
    }

    // With the previous balance, inside the call that changed it.
    Event<const Currency&, std::int64_t> balanceChanged;

private:
    std::map<const Currency*, std::int64_t> balances_;
};

}  // namespace zidu::economy
