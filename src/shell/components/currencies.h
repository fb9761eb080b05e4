#pragma once

#include <cstdint>
#include <string>

#include "platform/economy/definitions.h"
#include "shell/component.h"

namespace zidu {

// One entity for each currency.
struct EconomyCurrency : FoundationComponent<> {
    const economy::Currency* value = nullptr;
    std::string name;
    static constexpr std::tuple kPrimaryKeys{&EconomyCurrency::name};
};
struct EconomyBalance : FoundationComponent<> {
    double value = 0;
};
struct CurrencyKey : FoundationComponent<> {
    std::string value;
    static constexpr std::tuple kPrimaryKeys{&CurrencyKey::value};
};

// Comes a frame after the change. `currentBalance` is the balance in that frame.
struct EconomyCurrencyBalanceChanged : FoundationComponent<AnyAdded, DestroyAtCleanup> {
    const economy::Currency* currency = nullptr;
    std::int64_t prevBalance = 0;
    std::int64_t currentBalance = 0;
};

// A gain being shown: the balances on the way, and the final one, which is heard after them.
struct EconomyCurrencyChangeStep : UiComponent<AnyAdded, DestroyAtCleanup> {
    std::string currencyKey;
    double value = 0;
};
struct EconomyCurrencyChangedFinished : UiComponent<AnyAdded, LateEvents, DestroyAtCleanup> {
    std::string currencyKey;
    std::int64_t value = 0;
};

}  // namespace zidu
