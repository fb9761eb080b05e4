#pragma once

#include "shell/scene_view.h"

namespace zidu {

// Opens the purchase sheet when the store asks the player while the sheet is not built; a built one
// reads the question first and opens itself, and closes on the answer.
class StorePurchaseOpener : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, active, true)

protected:
    void OnCreate() override;
};

// The store's purchase sheet: the product and its price, marked as a test purchase, to confirm or
// cancel. Made as the store asks, it shows that question, and the next as it comes.
class StorePurchaseSheet : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, productId)
    ZIDU_PROPERTY(QString, productName)  // the text id of a product's own name, else empty
    ZIDU_PROPERTY(QString, currency)     // of a pack: "coin" or "gem"
    ZIDU_PROPERTY(QString, amount)       // what the pack pays, with a thousands separator
    ZIDU_PROPERTY(QString, price)        // in rials, with thousands separators
    ZIDU_PROPERTY(QString, picture)      // the product's art, once there is one

public:
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();

protected:
    void OnCreate() override;

private:
    void Show();
    // Whether the store is asking.
    bool Read();
};

}  // namespace zidu
