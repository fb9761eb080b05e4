/*
 * Lays the active steps out as slots with begin and end times, then drives them from one linear
 * tween whose value is the time since the start. PlayAndWait() takes a fresh timeline, and on each
 * frame Advance() compares the time with the slots to begin, apply and end their steps.
 */
#include "platform/ui/feedback/feedback_player.h"

#include <algorithm>

namespace zidu {

void FeedbackPlayer::Play() {
    Guard([this] { PlayAndWait(); });
}

Tween FeedbackPlayer::PlayAndWait() {
    const Seconds total = TotalDuration();
    slots_ = Timeline();
    if (reverse()) {
        // Mirrors each slot in time: with a total of 1 s, one from 0.2 to 0.5 s now runs from 0.5
        // to 0.8 s.
        std::reverse(slots_.begin(), slots_.end());
        for (Slot& slot : slots_) {
            slot = {slot.step, total - slot.ends, total - slot.begins};
        }
    }
    run_.Stop();
    run_ = Animate(Seconds::zero(), total, total, [this](Seconds now) { Advance(now); });
    run_.SetEase(Ease::Linear).OnComplete([this] {
        set_playing(false);
        Q_EMIT completed();
    });
    set_playing(true);
    Advance(Seconds::zero());
    return run_;
}

void FeedbackPlayer::Stop() {
    Guard([this] {
        run_.Stop();
        if (playing()) {
            set_playing(false);
            // Empties the list before the loop, so a step that plays or stops this player cannot
            // disturb it. Steps that have not begun or have already ended are told too.
            for (const Slot& slot : std::exchange(slots_, {})) {
                slot.step->Stop();
            }
        }
    });
}

Seconds FeedbackPlayer::TotalDuration() const {
    Seconds total{};
    for (const Slot& slot : Timeline()) {
        total = std::max(total, slot.ends);
    }
    return total;
}

std::vector<FeedbackPlayer::Slot> FeedbackPlayer::Timeline() const {
    std::vector<Slot> timeline;
    Seconds start{};
    Seconds latest{};
    for (FeedbackStep* step : steps_) {
        if (!step->active()) {
            continue;
        }
        // A hold begins at the latest end so far, and its own end is the start of what follows:
        // after steps of 0.3 and 0.5 s, a hold of 0.2 s lets the next begin at 0.7 s.
        const bool holds = qobject_cast<HoldStep*>(step) != nullptr;
        const Seconds begins = (holds ? latest : start) + Seconds(step->delay() * timeMultiplier());
        const Seconds ends = begins + Seconds(step->duration() * timeMultiplier());
        timeline.push_back({step, begins, ends});
        latest = std::max(latest, ends);
        start = holds ? ends : start;
    }
    return timeline;
}

void FeedbackPlayer::Advance(Seconds now) {
    // What a step sets off may stop or restart this player, and `now` is the time of this run only.
    const Tween run = run_;
    for (size_t i = 0; run.IsActive() && i < slots_.size(); ++i) {
        // A copy, since the step may replace the list. It also keeps the state from before this
        // frame, so a step that begins and ends within one frame still gets its Begin().
        const Slot slot = slots_[i];
        if (slot.state == Slot::State::Ended || now < slot.begins) {
            continue;
        }
        const bool ends = now >= slot.ends;
        slots_[i].state = ends ? Slot::State::Ended : Slot::State::Running;
        // A slot of no length has ended as soon as it begins, so the division never meets a zero.
        const double progress = ends ? 1 : (now - slot.begins) / (slot.ends - slot.begins);
        LogFailure(slot.step->metaObject()->className(), [&] {
            if (slot.state == Slot::State::Waiting) {
                slot.step->Begin(reverse());
            }
            slot.step->Apply(reverse() ? 1 - progress : progress);
        });
    }
}

}  // namespace zidu
