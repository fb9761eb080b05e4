#pragma once

#include <fmt/core.h>

#include "platform/economy/definitions.h"

namespace zidu {

// The wallet. Every operation throws until the foundation world is initialised. A change reaches
// that world in the next frame, as EconomyCurrencyBalanceChanged.
class ICurrencyService {
public:
    using Definition = economy::Currency;

    virtual ~ICurrencyService() = default;

    // None when no currency has that key.
    virtual const Definition* GetCurrency(std::string_view name) = 0;
    virtual std::int64_t GetCurrencyBalance(const Definition& currency) = 0;

    // These are false, and change nothing, when the value or the new balance would be negative.
    virtual bool SetCurrencyBalance(const Definition& currency, std::int64_t value) = 0;
    virtual bool IncreaseCurrencyBalance(const Definition& currency, std::int64_t value) = 0;
    virtual bool DecreaseCurrencyBalance(const Definition& currency, std::int64_t value) = 0;

    bool HasCurrency(const Definition& currency, std::int64_t value) {
        return GetCurrencyBalance(currency) >= value;
    }

    // The same by key; an unknown one throws.
    std::int64_t GetCurrencyBalance(std::string_view name) {
        return GetCurrencyBalance(Named(name));
    }
    bool SetCurrencyBalance(std::string_view name, std::int64_t value) {
        return SetCurrencyBalance(Named(name), value);
    }
    bool IncreaseCurrencyBalance(std::string_view name, std::int64_t value) {
        return IncreaseCurrencyBalance(Named(name), value);
    }
    bool DecreaseCurrencyBalance(std::string_view name, std::int64_t value) {
        return DecreaseCurrencyBalance(Named(name), value);
    }
    bool HasCurrency(std::string_view name, std::int64_t value) {
        return HasCurrency(Named(name), value);
    }

private:
    const Definition& Named(std::string_view name) {
        if (const Definition* currency = GetCurrency(name)) {
            return *currency;
        }
        throw std::invalid_argument(fmt::format("there is no currency \"{}\"", name));
    }
};

}  // namespace zidu
