/*
 * Answers currency lookups and balance changes from the catalog and wallet of the economy library,
 * and keeps no state of its own. Each override goes through library(), so none reaches the wallet
 * before EconomyInitialized is in the foundation world.
 */
#pragma once

#include "economy/foundation/zidu_economy_init.h"
#include "shell/components/foundation.h"
#include "shell/contexts.h"
#include "shell/services/currency_service.h"
#include "shell/zidu_app.h"

namespace zidu {

class EconomyCurrencyService final : public Registered<ICurrencyService>, private WorldAccess {
    const Definition* GetCurrency(std::string_view name) override {
        return library().catalog.Find<Definition>(name);
    }
    std::int64_t GetCurrencyBalance(const Definition& currency) override {
        return library().wallet.Get(currency);
    }
    bool SetCurrencyBalance(const Definition& currency, std::int64_t value) override {
        return library().wallet.Set(currency, value);
    }
    bool IncreaseCurrencyBalance(const Definition& currency, std::int64_t value) override {
        return library().wallet.Add(currency, value);
    }
    bool DecreaseCurrencyBalance(const Definition& currency, std::int64_t value) override {
        return library().wallet.Remove(currency, value);
    }

    // The flag is tested at each call, not at construction, so the service may exist before the
    // economy does. A call that comes too early ends in std::logic_error.
    economy::Economy& library() const {
        if (!foundation.Has<EconomyInitialized>()) {
            throw std::logic_error("The economy is not initialized yet");
        }
        return EconomyLibrary();
    }
};

}  // namespace zidu
