/*
 * Steps that set off a view, a signal or a clip's animation once, as they begin; without a
 * container or clip they only take up their time.
 */
#include "platform/ui/feedback/view_steps.h"

#include "platform/ui/navigation.h"

namespace zidu {

void ContainerStep::Stop() {
    if (container) {
        container->InstantHide();
    }
}

void ShowViewStep::Begin(bool /*reverse*/) {
    if (container) {
        container->Show();
    }
}

void HideViewStep::Begin(bool /*reverse*/) {
    if (container) {
        container->Hide();
    }
}

void SignalStep::Begin(bool /*reverse*/) {
    Navigation::instance().Send({categoryId().toStdString(), nameId().toStdString()});
}

void PlayViewAnimationStep::Begin(bool /*reverse*/) {
    if (!skeletonGraphic || animationName().isEmpty()) {
        return;
    }
    // A clip already on this animation keeps its loop setting.
    if (skeletonGraphic->currentAnimation() != animationName()) {
        skeletonGraphic->set_loop(false);
    }
    skeletonGraphic->Play(animationName());
}

}  // namespace zidu
