/*
 * Links a view to one economy timer at a time and passes on its value, duration, finish and
 * destruction. The text view rewrites its text only when the whole second differs.
 */
#include "economy/timers/timer_view.h"

#include "shell/format/zidu_utility.h"
#include "shell/saturate.h"

namespace zidu {

void EconomyTimerView::InitListeners(FoundationEntity timer) {
    const auto showValue = [this](const EconomyTimer& now) { OnEconomyTimer(now.value); };
    const auto showDuration = [this](const EconomyTimerDuration& now) {
        OnEconomyTimerDuration(now.value);
    };
    // A view reused for another timer must stop hearing the first one.
    link_.CancelAll();
    timer.On<EconomyTimer>(link_, showValue);
    timer.On<EconomyTimerDuration>(link_, showDuration);
    timer.On<EconomyTimerFinished>(link_, [this] { OnEconomyTimerFinished(); });
    timer.On<EconomyDestroyed>(link_, [this] { OnEconomyDestroyed(); });

    showValue(timer.Get<EconomyTimer>());
    showDuration(timer.Get<EconomyTimerDuration>());
    // A timer that ran out before the view was added raises no further finish event.
    if (timer.Has<EconomyTimerFinished>()) {
        OnEconomyTimerFinished();
    }
}

void TextTimerView::OnEconomyTimer(double value) {
    const int seconds = SaturateToInt(static_cast<std::int64_t>(value));
    // The stored second starts empty, so even a first value of 0 is written. Going from 12.7 to
    // 12.2 then changes nothing.
    if (std::exchange(shownSeconds_, seconds) != seconds) {
        set_text(QString::fromStdString(ZiduUtility::ConvertToBestFormat(
            seconds, static_cast<ZiduUtility::TypeWrite>(typeWrite()))));
    }
}

}  // namespace zidu
