/*
 * Draws SVG pictures by key, fitted and tinted, as the content of a baked item. The item's own
 * painting, the static drawing and the painting ahead share one drawing routine that takes all it
 * needs as arguments. A picture due soon is prepared when its key is set, if the item can be seen,
 * and again whenever the item updates its node.
 */
#include "platform/ui/widgets/art.h"

#include <QSvgRenderer>

#include "platform/engine/engine.h"
#include "platform/ui/guard.h"
#include "platform/ui/stage.h"

namespace zidu {

Art::Art() {
    connect(this, &Art::keyChanged, this, [this] {
        if (!key().isEmpty() && !Assets::HasPicture(key().toStdString())) {
            Log::Error("There is no picture \"{}\"", key().toStdString());
        }
    });
}

void Art::set_upcoming(const QString& key) {
    if (upcoming_ != key) {
        upcoming_ = key;
        Q_EMIT upcomingChanged();
        // Without a window, visibility or a size there is nothing to paint for yet;
        // updatePaintNode() makes up for it later.
        if (window() != nullptr && isVisible() && !size().isEmpty()) {
            Guard(Stage::Of(*this).engine(), *this, [this] { PaintUpcoming(); });
        }
    }
}

QByteArray Art::SvgOf(const QString& key) {
    const auto svg = Engine::Current().assets.Read(Assets::PictureName(key.toStdString()));
    return svg ? QByteArray::fromStdString(*svg) : QByteArray();
}

void Art::Draw(QPainter& painter, const QString& key, const QRectF& area, Fit fit) {
    if (const QByteArray svg = SvgOf(key); !svg.isEmpty()) {
        DrawLook(painter, svg, area, fit, Qt::transparent);
    }
}

void Art::DrawLook(QPainter& painter, const QByteArray& svg, const QRectF& area, Fit fit,
                   const QColor& tint) {
    QSvgRenderer renderer(svg);
    const auto aspect = fit == Contain ? Qt::KeepAspectRatio
                        : fit == Cover ? Qt::KeepAspectRatioByExpanding
                                       : Qt::IgnoreAspectRatio;
    // A view box of 100 by 50 in an area of 200 by 200 becomes 200 by 100 with Contain, 400 by 200
    // with Cover and 200 by 200 with Stretch, centred each time.
    QRectF target({}, renderer.viewBoxF().size().scaled(area.size(), aspect));
    target.moveCenter(area.center());
    renderer.render(&painter, target);
    if (tint.alpha() > 0) {
        // SourceAtop colours only where the target already has pixels, in proportion to their
        // alpha, so the tint keeps the picture's outline.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(area, tint);
    }
}

void Art::Paint(QPainter& painter) const {
    if (const QByteArray svg = SvgOf(key()); !svg.isEmpty()) {
        DrawLook(painter, svg, boundingRect(), fit(), tint());
    }
}

QByteArray Art::SourceDigest() const {
    return Engine::Current().assets.Digest(Assets::PictureName(key().toStdString()));
}

QSGNode* Art::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    QSGNode* node = BakedItem::updatePaintNode(old, data);
    if (node != nullptr) {
        Guard(Stage::Of(*this).engine(), *this, [this] { PaintUpcoming(); });
    }
    return node;
}

void Art::PaintUpcoming() const {
    // A key that is already on show needs no painting ahead.
    if (upcoming_.isEmpty() || upcoming_ == key()) {
        return;
    }
    const auto [pixels, area] = Extent();
    const QByteArray look = Look(pixels, area, "key", upcoming_);
    Await(look);
    // Many items may be soon to show the same picture: its text is read for the first alone.
    if (IsKnown(look)) {
        return;
    }
    const QByteArray svg = SvgOf(upcoming_);
    if (svg.isEmpty()) {
        return;
    }
    // The painting may run on another thread, so it captures copies of the text, bounds, fit and
    // tint instead of the item.
    PaintAhead(
        look, pixels, area,
        [svg, bounds = boundingRect(), fit = fit(), tint = tint()](QPainter& painter) {
            DrawLook(painter, svg, bounds, fit, tint);
        },
        Engine::Current().assets.Digest(Assets::PictureName(upcoming_.toStdString())));
}

}  // namespace zidu
