#pragma once

#include <optional>

#include "shell/catalog_keys.h"
#include "shell/components/profile.h"
#include "shell/scene_view.h"

namespace zidu {

// Follows a balance, and counts along with the flights of its currency.
class BalanceView : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(int, amount)
    // The amount as the player reads it, "6,532".
    ZIDU_PROPERTY(QString, text)
    // While set, a gain shows only as it is flown in.
    ZIDU_PROPERTY(bool, holdsGains)

protected:
    template <class Balance>
    void Follow(std::string_view currencyKey) {
        core().OnAny<Balance>(*this, [this](const Balance& now) { OnBalance(now.value); });
        FollowFlights(currencyKey);
    }

private:
    void OnBalance(int balance);
    void FollowFlights(std::string_view currencyKey);

    std::optional<int> balance_;
};

class CoinView : public BalanceView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override { Follow<Currency>(CatalogKeys::Currencies::coin); }
};

class GemView : public BalanceView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override { Follow<Gem>(CatalogKeys::Currencies::gem); }
};

}  // namespace zidu
