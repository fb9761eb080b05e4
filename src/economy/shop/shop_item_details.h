#pragma once

#include "economy/catalog/item_views.h"

namespace zidu {

// An item with its offer, for a tile or the buy popup. It is whole before it can be tapped.
class ShopItemDetails : public InventoryItemView {
    Q_OBJECT
    QML_ELEMENT
    // The tag of its kind, such as "BackCard".
    ZIDU_PROPERTY(QString, kind)
    ZIDU_PROPERTY(QString, shopIcon)
    ZIDU_PROPERTY(QString, currencyIcon)
    ZIDU_PROPERTY(int, price)
    // A phrase's translation id.
    ZIDU_PROPERTY(QString, chatLocalizationKey)
    // The size of a pack of boosters, and the run of a timed one; otherwise 0.
    ZIDU_PROPERTY(int, quantity)
    ZIDU_PROPERTY(int, hours)

public:
    // A tap on the tile. What is owned is worn, or goes into or out of its deck; the rest is
    // offered.
    Q_INVOKABLE void Select();

protected:
    void Init(CoreEntity item, const Owner& link) override;
};

}  // namespace zidu
