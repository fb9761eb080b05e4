#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The keys of the items that one store's tab shows; none before the shop's first showing.
class ShopTabView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, store)
    ZIDU_PROPERTY(QStringList, items)
    // How many tiles may show their picture. A screenful is too much to paint in one frame.
    ZIDU_PROPERTY(int, pictured)

protected:
    void OnCreate() override;

private:
    void Fill();
    Task SpreadPictures();
};

// Whether packs can be bought for real money, and in which.
class ShopCurrencyView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, storeAvailable)
    ZIDU_PROPERTY(bool, inIran)

protected:
    void OnCreate() override;
};

class NotEnoughCurrencyView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

class GoToShopAfterNotEnoughCurrencyView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

Q_SIGNALS:
    void currencyTabRequested();

protected:
    void OnCreate() override;
};

}  // namespace zidu
