#pragma once

#include <QPainter>
#include <QQuickItem>
#include <functional>
#include <utility>

#include "platform/ui/property.h"

namespace zidu {

// An item that is painted once at the size it has on screen, and is a picture from then on: sharp
// at any scale and alike under both renderers. Nothing is painted until it is first rendered, a
// hidden item holds no picture, and items that look the same share the picture. Animate its scale,
// since a new size is a new painting.
class BakedItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    // Paints this many times larger, for an item that is scaled up.
    ZIDU_PROPERTY(double, oversample, 1)

public:
    BakedItem();
    ~BakedItem() override;

    static void RepaintAllUnder(const QQuickItem& root);

protected:
    // Paints in the item's own units.
    virtual void Paint(QPainter& painter) const = 0;
    // How far the painting reaches beyond the item on every side.
    virtual double Bleed() const { return 0; }
    // A digest of the text that the painting is drawn from, when it and the look alone decide the
    // painting, as an SVG does. Empty for one that code draws, which may change with the program.
    // Either is kept from one start to the next: the latter for as long as the program is the same
    // build.
    virtual QByteArray SourceDigest() const { return {}; }

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    // A gradient down `area` through a list of colours.
    static QBrush Downward(const QVariantList& colors, const QRectF& area);

    // Paints in the item's own units, reading nothing of the item: it may run on another thread.
    using Painting = std::function<void(QPainter&)>;
    // The size in pixels and the area, in the item's units, of its painting now. Call it once the
    // item is in a scene.
    std::pair<QSize, QRectF> Extent() const;
    // What decides a painting: its class, its extent and the look properties, the one called
    // `name` read as `value` when it is given.
    QByteArray Look(QSize pixels, const QRectF& area, const char* name = nullptr,
                    const QVariant& value = {}) const;
    // Whether a look is painted, or being painted ahead.
    static bool IsKnown(const QByteArray& look);
    // Paints a look ahead on other threads, unless it is known or under way, so that showing
    // it later costs that frame nothing. With the digest of its source, as SourceDigest() gives, it
    // is kept too. The painting waits for its item for as long as some item awaits its look.
    void PaintAhead(const QByteArray& look, QSize pixels, const QRectF& area, Painting paint,
                    const QByteArray& sourceDigest = {}) const;
    // Makes `look` the one that this item is soon to show, in place of any other, until it shows
    // it or is gone: a card whose face was painted ahead may leave the table face down.
    void Await(const QByteArray& look) const;

private:
    // The properties that the C++ subclass declares: together with the size, they decide the look.
    template <class Visit>
    void ForEachLookProperty(Visit visit) const;
    QImage Bake(QSize pixels, const QRectF& area) const;
    // Lets go of the paintings that no item shows beyond a window's worth, the oldest first.
    void TrimPaintings() const;
    // This item awaits no look.
    void StopAwaiting() const;
    // In bands of rows; with `parallel`, the bands but one on other threads, while the caller
    // waits, so `paint` may read the item.
    static void PaintInBands(QImage& image, const QRectF& area, const Painting& paint,
                             bool parallel);

    bool awaitsShowing_ = false;
    mutable QByteArray awaited_;
};

}  // namespace zidu
