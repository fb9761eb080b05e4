/*
 * Paints a box or an arch in layers from the bottom up: shadow, fill, picture, rim, hairline and
 * gloss. The contours of the layers come from Outline at different insets, apart from the shine,
 * which is a rounded box of its own even on an arch.
 */
#include "platform/ui/widgets/plate.h"

#include <algorithm>

#include "platform/ui/widgets/art.h"

namespace zidu {
namespace {

QColor White(float opacity) { return QColor::fromRgbF(1, 1, 1, opacity); }

QPainterPath RoundedBox(const QRectF& box, double radius) {
    // A 100 by 40 box asked for a radius of 30 gets 20. The outer bound turns a negative radius
    // into 0, as when PaintGloss takes its inset from a small one.
    radius = std::max(0.0, std::min({radius, box.width() / 2, box.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// Two mirrored cubics that meet in a point, on a box with rounded feet.
QPainterPath Arch(const QRectF& box, double rise, double radius) {
    const double shoulder = box.top() + rise;
    const double reach = box.width() * 0.3;
    QPainterPath path({box.left(), box.bottom() - radius});
    path.lineTo(box.left(), shoulder);
    path.cubicTo(box.left(), box.top() + rise * 0.36, box.left() + reach, box.top() + rise * 0.4,
                 box.center().x(), box.top());
    path.cubicTo(box.right() - reach, box.top() + rise * 0.4, box.right(), box.top() + rise * 0.36,
                 box.right(), shoulder);
    path.lineTo(box.right(), box.bottom() - radius);
    path.quadTo(box.bottomRight(), {box.right() - radius, box.bottom()});
    path.lineTo(box.left() + radius, box.bottom());
    path.quadTo(box.bottomLeft(), {box.left(), box.bottom() - radius});
    path.closeSubpath();
    return path;
}

QPen Stroke(const QBrush& brush, double width) {
    return {brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

}  // namespace

QPainterPath Plate::Outline(double inset) const {
    // A negative inset grows the box, which is how the shadow comes to be 2 wider than the plate
    // on each side.
    const QRectF box = boundingRect().adjusted(inset, inset, -inset, -inset);
    const double corner = std::max(0.0, radius() - inset);
    return rise() > 0 ? Arch(box, rise() - inset / 2, corner) : RoundedBox(box, corner);
}

void Plate::Paint(QPainter& painter) const {
    constexpr double kHairlineInset = 11;
    const QPainterPath outline = Outline(0);
    if (shadow() > 0) {
        painter.fillPath(Outline(-2).translated(0, shadow()), QColor::fromRgbF(0, 0, 0, 0.3F));
    }
    painter.fillPath(outline, Downward(fill(), boundingRect()));
    if (!picture().isEmpty()) {
        // The clip must end with the picture, or it would cut off the outer half of the rim, which
        // is stroked along this same outline.
        painter.save();
        painter.setClipPath(outline, Qt::IntersectClip);
        Art::Draw(painter, picture(), boundingRect(), Art::Cover);
        painter.restore();
    }
    if (rimWidth() > 0) {
        painter.strokePath(outline, Stroke(Downward(rim(), boundingRect()), rimWidth()));
    }
    if (hairline()) {
        painter.strokePath(Outline(kHairlineInset), Stroke(White(0.11F), 2));
    }
    if (gloss()) {
        PaintGloss(painter);
    }
}

void Plate::PaintGloss(QPainter& painter) const {
    // A height of 35 gives an inset of 5; from 63 upwards it stays at 9. The two strokes below
    // scale with it, so that a small plate gets a thinner edge.
    const double inset = std::min(9.0, height() / 7);
    const QRectF shine(inset, inset, width() - 2 * inset, height() * 0.44 - inset / 2);
    painter.fillPath(RoundedBox(shine, radius() - inset),
                     Downward({White(0.34F), White(0.06F)}, shine));
    const QBrush edge = Downward({White(0.75F), White(0.05F), White(0.2F)}, boundingRect());
    painter.strokePath(Outline(inset / 4), Stroke(edge, inset / 3));
}

}  // namespace zidu
