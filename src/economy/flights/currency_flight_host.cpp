/*
 * Builds the real flight on first use and hands the same one back afterwards, passing its flying
 * state on to the host.
 */
#include "economy/flights/currency_flight_host.h"

#include "platform/ui/stage.h"

namespace zidu {

CoinMover& CurrencyFlightHost::Flight() {
    if (flight_) {
        return *flight_;
    }
    // The flight is placed beside the host, which takes a parent item.
    if (parentItem() == nullptr) {
        throw std::logic_error(fmt::format("The flight of {} has no place", CurrencyName()));
    }
    Stage& stage = Stage::instance();
    QQmlComponent& file = stage.LoadPart("Zidu/Economy/flights/CurrencyFlight.qml", *this);
    // The QPointer turns null if the flight is destroyed, and the next call then builds another.
    flight_ = &dynamic_cast<CoinMover&>(stage.AddBeside(
        file, *this,
        {{"currencyName", currencyName()}, {"destination", QVariant::fromValue(destination())}}));
    connect(flight_, &CoinMover::flyingChanged, this, [this] { set_flying(flight_->flying()); });
    return *flight_;
}

}  // namespace zidu
