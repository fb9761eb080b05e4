#pragma once

#include <QPainter>
#include <QQuickItem>

#include "platform/ui/property.h"

namespace zidu {

// An item that is painted once at the size it has on screen, and is a picture from then on: sharp
// at any scale and alike under both renderers. Nothing is painted until it is first rendered, and
// items that look the same share the picture. Animate its scale, since a new size is a new
// painting.
class BakedItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    // Paints this many times larger, for an item that is scaled up.
    ZIDU_PROPERTY(double, oversample, 1)

public:
    BakedItem();

    static void RepaintAllUnder(const QQuickItem& root);

protected:
    // Paints in the item's own units.
    virtual void Paint(QPainter& painter) const = 0;
    // How far the painting reaches beyond the item on every side.
    virtual double Bleed() const { return 0; }

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    // A gradient down `area` through a list of colours.
    static QBrush Downward(const QVariantList& colors, const QRectF& area);

private:
    // The properties that the C++ subclass declares: together with the size, they decide the look.
    template <class Visit>
    void ForEachLookProperty(Visit visit) const;
    QImage Bake(QSize pixels, const QRectF& area) const;
    // Paint on several threads at once: it reads the item, which stays still meanwhile.
    void PaintInBands(QImage& image, const QRectF& area) const;

    bool awaitsShowing_ = false;
};

}  // namespace zidu
