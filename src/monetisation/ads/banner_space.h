#pragma once

#include <array>
#include <functional>

#include "platform/engine/clock.h"

namespace zidu {

// The strip kept for a top banner: 12 % of the screen's height, in the strip's own scale, plus
// its padding. Nothing in the game places one, as no banner is shown.
class SetTopBorderSizeScript {
public:
    // The height that it takes, and announces truncated to whole pixels.
    double Resize(double screenHeight, double horizontalScale);

    int padding = 0;
    std::function<void(int)> onSizeChanged;
    double height = 0;
};

// Moves an element below the strip: to `padding` above the announced height.
struct SetYPositionScript {
    double TargetY(int announcedHeight) const { return padding - announcedHeight; }

    double padding = -16;
};

// A loading indicator that turns in twelve steps of 30 degrees, by real time, several in one frame
// when frames are slower than its step.
class SpinningLoadingBar2 {
public:
    static constexpr int kPoses = 12;

    explicit SpinningLoadingBar2(Seconds realTimeNow)
        : nextFrameTime(realTimeNow + animationDelay) {}

    // The pose's angle about the screen's normal, in degrees.
    double Update(Seconds realTimeNow);

    Seconds animationDelay = 0.1s;
    bool clockwise = true;
    int index = 0;
    Seconds nextFrameTime;
};

}  // namespace zidu
