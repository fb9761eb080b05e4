/*
 * Computes each easing curve directly from the progress, the Out curves from what is left of it.
 */
#include "platform/engine/ease.h"

#include <cmath>
#include <numbers>

namespace zidu {

double Eased(Ease ease, double progress) {
    constexpr double kOvershoot = 1.70158;  // ten per cent past the end
    // Answered before any formula, so rounding cannot spoil the exact end. Progress below 0 is not
    // clamped.
    if (progress >= 1) {
        return 1;
    }
    const double t = progress;
    const double left = 1 - progress;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi * t)) / 2;
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        // Halfway, 0.25 * (1.35079 - 1.70158) is about -0.088, so the curve is already at 1.088
        // and then comes back to 1.
        case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

}  // namespace zidu
