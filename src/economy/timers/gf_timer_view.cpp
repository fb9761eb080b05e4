/*
 * Ties a view to a timer's entity and turns its component changes into virtual calls. The text
 * view formats only when the whole second changes.
 */
#include "economy/timers/gf_timer_view.h"

#include "shell/format/dovrek_utility.h"
#include "shell/saturate.h"

namespace zidu {

void GFTimerView::InitListiners(FoundationEntity timer) {
    const auto showValue = [this](const GFTimer& now) { OnGFTimer(now.value); };
    const auto showDuration = [this](const GFTimerDuration& now) { OnGFTimerDuration(now.value); };
    // Drops the links to an earlier timer, which would otherwise keep writing into this view.
    link_.CancelAll();
    timer.On<GFTimer>(link_, showValue);
    timer.On<GFTimerDuration>(link_, showDuration);
    timer.On<GFTimerFinished>(link_, [this] { OnGFTimerFinished(); });
    timer.On<GFDestroyed>(link_, [this] { OnGFDestroyed(); });

    // Subscriptions report later changes only, so the present state is pushed by hand.
    showValue(timer.Get<GFTimer>());
    showDuration(timer.Get<GFTimerDuration>());
    if (timer.Has<GFTimerFinished>()) {
        OnGFTimerFinished();
    }
}

void GFTextMeshProTimerView::OnGFTimer(double value) {
    const int seconds = SaturateToInt(static_cast<std::int64_t>(value));
    // 59.9 and 59.1 both truncate to 59, so the text is set once for the two.
    if (std::exchange(shownSeconds_, seconds) != seconds) {
        set_text(QString::fromStdString(DovrekUtility::ConvertToBestFormat(
            seconds, static_cast<DovrekUtility::TypeWrite>(typeWrite()))));
    }
}

}  // namespace zidu
