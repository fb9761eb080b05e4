#pragma once

#include <QColor>

#include "platform/ui/baked_item.h"

namespace zidu {

// A picture of assets/art, by key. It has no size of its own.
class Art : public BakedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    ZIDU_PROPERTY(QString, key)
    ZIDU_PROPERTY(Fit, fit, Contain)
    // Laid over the picture's own pixels: opaque to recolour a glyph, translucent to shade.
    ZIDU_PROPERTY(QColor, tint, Qt::transparent)

public:
    Art();

    static void Draw(QPainter& painter, const QString& key, const QRectF& area, Fit fit);

protected:
    void Paint(QPainter& painter) const override;
};

}  // namespace zidu
