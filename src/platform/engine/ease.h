#pragma once

namespace zidu {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at exactly 1.
double Eased(Ease ease, double progress);

}  // namespace zidu
