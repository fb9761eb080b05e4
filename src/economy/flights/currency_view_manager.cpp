/*
 * Keeps a map from mover names to movers and sends a currency gain to the mover registered under
 * the name it is given. Lookups go through GetMover, which treats a mover whose owner has ended as
 * absent. The shorter ShowCurrency reads the final balance and hands over to the longer one, which
 * narrows the amount and starts the flight.
 */
#include "economy/flights/currency_view_manager.h"

#include "shell/saturate.h"
#include "shell/services/economy_services.h"

namespace zidu {

void EconomyCurrencyViewManager::RegisterMover(ICurrencyMover& mover, const Lifetime& owner) {
    if (HasMover(mover.MoverName())) {
        Log::Warning("Mover for '{}' already registered!", mover.MoverName());
        return;
    }
    // Assignment, not insertion: an entry whose owner has ended is still in the map, and this
    // replaces it.
    instance().movers_[mover.MoverName()] = {&mover, owner.token()};
}

ICurrencyMover* EconomyCurrencyViewManager::GetMover(const std::string& MoverName) {
    const auto& movers = instance().movers_;
    const auto found = movers.find(MoverName);
    return found == movers.end() || found->second.owner.expired() ? nullptr : found->second.mover;
}

void EconomyCurrencyViewManager::ShowCurrency(const std::string& MoverName, std::int64_t amount,
                                              std::int64_t finalAmount, FlightCallbacks callbacks) {
    if (ICurrencyMover* mover = GetMover(MoverName)) {
        mover->ShowCurrencyAnimation(SaturateToInt(amount), finalAmount, std::move(callbacks));
    } else {
        Log::Warning("No mover found for currency '{}'!", MoverName);
    }
}

void EconomyCurrencyViewManager::ShowCurrency(const std::string& MoverName, std::int64_t amount,
                                              FlightCallbacks callbacks) {
    // The balance is read now, so the gain must already be credited: with 100 held and 20 just
    // added, finalAmount is 120.
    ShowCurrency(MoverName, amount,
                 EconomyServices::CurrencyService().GetCurrencyBalance(MoverName),
                 std::move(callbacks));
}

void EconomyCurrencyViewManager::ShowCurrencyFrom(const QQuickItem& origin,
                                                  const std::string& MoverName,
                                                  std::int64_t amount) {
    // The origin is set before the flight starts. Without a mover this step is skipped, and
    // ShowCurrency logs the warning.
    if (ICurrencyMover* mover = GetMover(MoverName)) {
        mover->SetPosition(origin);
    }
    ShowCurrency(MoverName, amount);
}

}  // namespace zidu
