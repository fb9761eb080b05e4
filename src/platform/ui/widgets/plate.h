#pragma once

#include <QColor>
#include <QPainterPath>

#include "platform/ui/baked_item.h"

namespace zidu {

// The body of a button, panel, well or tile: a rounded box, or an arch when it has a rise.
class Plate : public BakedItem {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QVariantList, fill)  // colours from top to bottom
    // The key of a picture that covers the fill. Its cut edge needs a rim to hide it.
    ZIDU_PROPERTY(QString, picture)
    ZIDU_PROPERTY(double, radius)
    ZIDU_PROPERTY(double, rise)
    ZIDU_PROPERTY(QVariantList, rim)  // colours from top to bottom
    ZIDU_PROPERTY(double, rimWidth)
    ZIDU_PROPERTY(double, shadow)  // how far down it falls
    ZIDU_PROPERTY(bool, gloss)
    ZIDU_PROPERTY(bool, hairline)

protected:
    void Paint(QPainter& painter) const override;
    double Bleed() const override { return shadow() + rimWidth() / 2 + 4; }

private:
    QPainterPath Outline(double inset) const;
    void PaintGloss(QPainter& painter) const;
};

}  // namespace zidu
