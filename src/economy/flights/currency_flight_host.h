#pragma once

#include <QPointer>

#include "economy/flights/currency_movers.h"

namespace zidu {

// A currency's flight as the scene holds it: the mover that the world asks for by the currency's
// name, which builds the flight from its file the first time that one is asked for, not with the
// scene, since most starts fly none. The flight stands beside the host, and is kept once built.
class CurrencyFlightHost : public SceneView, public ICurrencyMover {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, currencyName)
    // Where the icons land.
    ZIDU_PROPERTY(QQuickItem*, destination, nullptr)
    // The flight's own, and false while it is not built.
    ZIDU_PROPERTY(bool, flying)

public:
    std::string CurrencyName() const override { return currencyName().toStdString(); }
    std::string MoverName() const override { return CurrencyName(); }
    void ShowCurrencyAnimation(int amount, std::int64_t finalAmount,
                               FlightCallbacks callbacks) override {
        Flight().ShowCurrencyAnimation(amount, finalAmount, std::move(callbacks));
    }
    void SyncAllProgressiveView() override { Flight().SyncAllProgressiveView(); }
    void SetPosition(const QQuickItem& position) override { Flight().SetPosition(position); }
    void SetDestination(QQuickItem* position) override { Flight().SetDestination(position); }

protected:
    void OnStart() override { EconomyCurrencyViewManager::RegisterMover(*this, *this); }

private:
    CoinMover& Flight();

    QPointer<CoinMover> flight_;
};

}  // namespace zidu
