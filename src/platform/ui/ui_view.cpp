/*
 * Runs the showing and hiding of a view as one tween of its presence, with visibility and input
 * switched around it. A named view registers itself on completion and then tells the navigation of
 * its changes. Animated and instant transitions both end in the same finishing step.
 */
#include "platform/ui/ui_view.h"

#include "platform/ui/navigation.h"

namespace zidu {

UiView::UiView() {
    setVisible(false);
    setEnabled(false);
}

void UiView::componentComplete() {
    if (!name().isEmpty()) {
        id_ = {category().toStdString(), name().toStdString()};
        Navigation::instance(engine()).Register(*this);
    }
    View::componentComplete();
}

void UiView::Transition(bool show, Seconds span) {
    Guard([&] {
        const bool changes = show != shown();
        const bool instant = span == Seconds::zero();
        // An instant call also cuts short a tween already heading the same way; a repeated
        // animated call lets that tween run on.
        if (changes || (instant && transition_.IsActive())) {
            transition_.Stop();
            setVisible(true);
            setEnabled(show || (holdsInputWhileHiding() && !instant));
            set_shown(show);
            if (instant) {
                Finish();
            } else {
                transition_ = Animate(presence(), show ? 1.0 : 0.0, span, [this](double value) {
                                  set_presence(value);
                              }).OnComplete([this] { Finish(); });
            }
        }
        // Showing a view that is already shown is announced again, but hiding a hidden one is not.
        if (!id_.name.empty() && (show || changes)) {
            Navigation& navigation = Navigation::instance();
            navigation.MarkCoveredPopups();
            (show ? navigation.onViewShown : navigation.onViewHidden).Raise(id_);
        }
    });
}

void UiView::Finish() {
    set_presence(shown() ? 1 : 0);
    if (!shown()) {
        setVisible(false);
        setEnabled(false);
        Q_EMIT hideFinished();
    }
}

}  // namespace zidu
