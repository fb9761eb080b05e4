#pragma once

#include <string_view>

#include "shell/scene_view.h"

namespace zidu {

// "1,500,000": the price of a product of the device's store in rials, empty when it lists none.
QString RialPrice(std::string_view productId);
// The catalog's picture of a product of the device's store, empty when it has none.
QString ProductPicture(std::string_view productId);

// Buys the transaction of its key. Bind a button's click to Buy().
class EconomyPurchaseButton : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(QString, transactionKey)

public:
    // Does nothing without a key.
    Q_INVOKABLE void Buy();

Q_SIGNALS:
    void purchaseSuccess();
    void purchaseFailure(const QString& error);
};

class EconomyPurchaseVirtualTransactionButton : public EconomyPurchaseButton {
    Q_OBJECT
    QML_ELEMENT
};

class EconomyPurchaseIAPButton : public EconomyPurchaseButton {
    Q_OBJECT
    QML_ELEMENT
};

// A pack of the device's store, with the amount that it pays and its price in rials.
class ShopInAppPurchase : public EconomyPurchaseButton {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, payout)
    ZIDU_PROPERTY(QString, rialPrice)  // empty when the store has no price for it

public:
    Q_INVOKABLE void Purchase();

protected:
    void OnCreate() override;
};

}  // namespace zidu
