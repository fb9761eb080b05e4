#pragma once

#include <QQuickItem>

#include "platform/ui/property.h"

namespace zidu {

// Sets its children in rows about its centre, scaled so that they fit. Each is `baseItemSize`
// large.
class AutoScalingGridLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Whether it follows the coming and going of children.
    ZIDU_PROPERTY(bool, autoUpdate, true)
    ZIDU_PROPERTY(QSizeF, spacing, 10, 10)
    ZIDU_PROPERTY(double, minScale, 0.5)
    ZIDU_PROPERTY(double, maxScale, 1)
    ZIDU_PROPERTY(int, maxPerRow, 3)
    ZIDU_PROPERTY(QSizeF, baseItemSize, 100, 100)

public:
    void UpdateLayout();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
};

}  // namespace zidu
