#pragma once

#include <QColor>
#include <QPainterPath>

#include "platform/ui/baked_item.h"

namespace zidu {

// One centred line with a gradient and a thick edge, which shrinks to fit. Heading.qml themes it.
// It draws outlines only, so it is not for what players type.
class Lettering : public BakedItem {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, letters)
    ZIDU_PROPERTY(int, size, 54)
    ZIDU_PROPERTY(QVariantList, fill)  // colours from top to bottom
    ZIDU_PROPERTY(QColor, edge, Qt::transparent)
    ZIDU_PROPERTY(bool, serif)

public:
    Lettering();

protected:
    void Paint(QPainter& painter) const override;
    double Bleed() const override { return size() * 0.3; }

private:
    QFont Font() const;
    void Measure();
};

}  // namespace zidu
