#include "monetisation/ads/ad_timer_script.h"

#include <fmt/format.h>

#include <algorithm>

namespace zidu {

void AdTimerScript::Show() {
    active_ = true;
    elapsed_ = Seconds::zero();
    Set(0);
}

void AdTimerScript::Tick(Seconds delta) {
    if (!active_) {
        return;
    }
    if (elapsed_ >= kShownFor) {
        active_ = false;
        return;
    }
    elapsed_ += delta;
    Set(elapsed_ / kLength);
}

void AdTimerScript::Set(double fill) {
    fill_ = fill;
    // A long last frame overshoots the five seconds; the digit stops at 4 all the same.
    text_ = fmt::format("0:0{}", std::min(4, static_cast<int>(fill * kLength.count())));
}

}  // namespace zidu
