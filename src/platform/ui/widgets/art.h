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
    // A key that it is soon to show, as a card's face while it lies face down. Its picture is
    // painted ahead on other threads at the item's size, so that turning to it costs no frame. No
    // part of the look, hence not stored.
    Q_PROPERTY(
        QString upcoming READ upcoming WRITE set_upcoming NOTIFY upcomingChanged STORED false)

public:
    Art();

    const QString& upcoming() const { return upcoming_; }
    void set_upcoming(const QString& key);
    Q_SIGNAL void upcomingChanged();

    static void Draw(QPainter& painter, const QString& key, const QRectF& area, Fit fit);

protected:
    void Paint(QPainter& painter) const override;
    QByteArray SourceDigest() const override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    // What Paint does, from the picture's text, reading nothing of the item.
    static QByteArray SvgOf(const QString& key);
    static void DrawLook(QPainter& painter, const QByteArray& svg, const QRectF& area, Fit fit,
                         const QColor& tint);
    void PaintUpcoming() const;

    QString upcoming_;
};

}  // namespace zidu
