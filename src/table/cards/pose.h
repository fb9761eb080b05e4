#pragma once

#include <QPointF>

namespace zidu {

// The table's world has its origin in the middle of the screen and y pointing up.
inline constexpr double kPixelsPerUnit = 100;

QPointF WorldToFrame(QPointF world);
QPointF FrameToWorld(QPointF frame);

// Where something lies, in world units and counter-clockwise degrees.
struct Pose {
    QPointF position;
    double angle = 0;
    double scale = 1;

    bool operator==(const Pose&) const = default;

    // The pose of something that lies at `local` within this one.
    Pose Place(const Pose& local) const;
    // Turns the shortest way.
    Pose Towards(const Pose& target, double progress) const;
};

// The arc along which a pile spreads its cards.
struct Fan {
    double height = 0.5;  // the arc's rise above its chord; negative bends it the other way
    double width = 1;     // the chord's length
    double maxCardAngle = 5;
    double yPerCard = -0.005;

    // Slot `index` of `count`, within the pile. With a positive height the first is the leftmost.
    Pose Slot(int index, int count) const;
};

}  // namespace zidu
