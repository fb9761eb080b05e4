/*
 * Works out the height of a top border from the screen and the angle of a spinning loading bar
 * from real time.
 */
#include "monetisation/ads/banner_space.h"

#include "platform/engine/log.h"

namespace zidu {

double SetTopBorderSizeScript::Resize(double screenHeight, double horizontalScale) {
    // Twelve percent of the height, undone by the scale: 2000 at scale 2 gives 120 before the
    // padding.
    const double h = screenHeight * 12 / 100 / horizontalScale;
    Log::Info("height calculation {}", h);
    height = padding + h;
    if (onSizeChanged) {
        onSizeChanged(static_cast<int>(height));
    }
    return height;
}

double SpinningLoadingBar2::Update(Seconds realTimeNow) {
    // Catches up on every pose missed in a long frame, so animationDelay must be above zero.
    while (realTimeNow >= nextFrameTime) {
        nextFrameTime += animationDelay;
        index = clockwise ? (index == 0 ? kPoses - 1 : index - 1) : (index + 1) % kPoses;
    }
    return index * 360.0 / kPoses;
}

}  // namespace zidu
