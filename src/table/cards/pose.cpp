/*
 * Converts between screen pixels and the table's world, combines poses, and works out where a card
 * lies on a pile's arc. Poses nest through Place: a pile's own pose places the slot that Fan
 * computes for each card.
 */
#include "table/cards/pose.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/ui/stage.h"

namespace zidu {
namespace {

constexpr QPointF kOrigin{Stage::kSize.width() / 2, Stage::kSize.height() / 2};
// An arc that rises less is drawn on a circle so large that it is all but straight.
constexpr double kFlat = 0.001;

QPointF Rotated(QPointF point, double degrees) {
    const double sin = std::sin(qDegreesToRadians(degrees));
    const double cos = std::cos(qDegreesToRadians(degrees));
    return {point.x() * cos - point.y() * sin, point.x() * sin + point.y() * cos};
}

}  // namespace

// World (1, 1) is 100 pixels right of the centre and 100 above it. FrameToWorld is the exact
// inverse, so the two must change together.
QPointF WorldToFrame(QPointF world) {
    return kOrigin + QPointF(world.x(), -world.y()) * kPixelsPerUnit;
}

QPointF FrameToWorld(QPointF frame) {
    return QPointF(frame.x() - kOrigin.x(), kOrigin.y() - frame.y()) / kPixelsPerUnit;
}

// Scales, turns, then shifts. Within a pose at angle 90 and scale 2, a local (1, 0) ends up 2
// units above that pose's position.
Pose Pose::Place(const Pose& local) const {
    return {position + Rotated(local.position, angle) * scale, angle + local.angle,
            scale * local.scale};
}

Pose Pose::Towards(const Pose& target, double progress) const {
    // Blending from 350 to 10 degrees adds 20 and would end at 370. Returning the target itself
    // makes the final pose compare equal to it.
    if (progress == 1) {
        return target;
    }
    return {position + (target.position - position) * progress,
            angle + std::remainder(target.angle - angle, 360) * progress,
            std::lerp(scale, target.scale, progress)};
}

Pose Fan::Slot(int index, int count) const {
    // The circle through the chord's ends and the arc's top. Height 0.5 and width 1 give 0.25 +
    // 0.25 = 0.5, a half circle. A negative height gives a negative radius, which bends the arc
    // the other way.
    const double radius = std::abs(height) < kFlat ? width * width / (height < 0 ? -kFlat : kFlat)
                                                   : height / 2 + width * width / (8 * height);
    // Rounding takes a half circle's sine past 1.
    const double sine = radius == 0 ? 0 : std::clamp(width / 2 / radius, -1.0, 1.0);
    // Count must be at least 1, or the clamp's bounds would cross. Five cards at 5 degrees allow
    // 20 in all, so the half circle's 180 is cut to 20.
    const double limit = maxCardAngle * (count - 1);
    const double spread = std::clamp(qRadiansToDegrees(2 * std::asin(sine)), -limit, limit);
    // Those five cards stand at 10, 5, 0, -5 and -10 degrees. A single card has no gap to divide
    // by and stays upright.
    const double angle = count == 1 ? 0 : spread / 2 - spread / (count - 1) * index;
    return {Rotated({0, radius}, angle) + QPointF(0, height - radius + yPerCard * index), angle};
}

}  // namespace zidu
