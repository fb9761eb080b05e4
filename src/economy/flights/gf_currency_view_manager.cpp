/*
 * Does the work of a mover registry on top of GFService's currency balances. A mover is entered
 * with its owner's token, found again by name, and handed the amount, the final balance and the
 * callbacks. The token is tested at each lookup, so the end of an owner needs no call to
 * unregister.
 */
#include "economy/flights/gf_currency_view_manager.h"

#include "shell/saturate.h"
#include "shell/services/gf_service.h"

namespace zidu {

void GFCurrencyViewManager::RegisterMover(ICurrencyMover& mover, const Lifetime& owner) {
    // HasMover ignores entries with an expired owner, so a rebuilt view can take its old name
    // again, while a second living mover is refused and the first one stays.
    if (HasMover(mover.MoverName())) {
        Log::Warning("Mover for '{}' already registered!", mover.MoverName());
        return;
    }
    instance().movers_[mover.MoverName()] = {&mover, owner.token()};
}

ICurrencyMover* GFCurrencyViewManager::GetMover(const std::string& MoverName) {
    const auto& movers = instance().movers_;
    const auto found = movers.find(MoverName);
    return found == movers.end() || found->second.owner.expired() ? nullptr : found->second.mover;
}

void GFCurrencyViewManager::ShowCurrency(const std::string& MoverName, std::int64_t amount,
                                         std::int64_t finalAmount, FlightCallbacks callbacks) {
    if (ICurrencyMover* mover = GetMover(MoverName)) {
        // Only the amount is narrowed to int; finalAmount stays 64 bits wide.
        mover->ShowCurrencyAnimation(SaturateToInt(amount), finalAmount, std::move(callbacks));
    } else {
        Log::Warning("No mover found for currency '{}'!", MoverName);
    }
}

void GFCurrencyViewManager::ShowCurrency(const std::string& MoverName, std::int64_t amount,
                                         FlightCallbacks callbacks) {
    ShowCurrency(MoverName, amount, GFService::CurrencyService().GetCurrencyBalance(MoverName),
                 std::move(callbacks));
}

void GFCurrencyViewManager::ShowCurrencyFrom(const QQuickItem& origin, const std::string& MoverName,
                                             std::int64_t amount) {
    // Looked up here and again in ShowCurrency, which is where a missing mover is reported.
    if (ICurrencyMover* mover = GetMover(MoverName)) {
        mover->SetPosition(origin);
    }
    ShowCurrency(MoverName, amount);
}

}  // namespace zidu
