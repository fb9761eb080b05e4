/*
 * Serves IGFCurrencyService from EconomyLibrary(), the same source that EconomyCurrencyService
 * reads, and likewise holds no balances itself. The gate is what differs: the overrides throw
 * until GameFoundationInitialized is in the foundation world.
 */
#pragma once

#include "economy/foundation/dovrek_game_foundation_init.h"
#include "shell/components/foundation.h"
#include "shell/contexts.h"
#include "shell/dovrek_app.h"
#include "shell/services/currency_service.h"

namespace zidu {

class GFCurrencyService final : public Registered<IGFCurrencyService>, private WorldAccess {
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

    // Throws instead of waiting, so a caller has to hold back until the flag is there.
    // EconomyInitialized, which opens the other service, is not looked at here.
    economy::Economy& library() const {
        if (!foundation.Has<GameFoundationInitialized>()) {
            throw std::logic_error("Game Foundation Not Initlized Yet should wait until inilize");
        }
        return EconomyLibrary();
    }
};

}  // namespace zidu
