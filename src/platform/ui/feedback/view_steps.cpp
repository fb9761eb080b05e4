#include "platform/ui/feedback/view_steps.h"

#include "platform/ui/navigation.h"

namespace zidu {

void ContainerStep::Stop() {
    if (container) {
        container->InstantHide();
    }
}

void MMF_DoozyShowUiView::Begin(bool /*reverse*/) {
    if (container) {
        container->Show();
    }
}

void MMF_DoozyHideUiView::Begin(bool /*reverse*/) {
    if (container) {
        container->Hide();
    }
}

void MMF_DoozyUiSignalSender::Begin(bool /*reverse*/) {
    Navigation::instance().Send({categoryId().toStdString(), nameId().toStdString()});
}

void MMF_PlayUISpineAnimation::Begin(bool /*reverse*/) {
    if (!skeletonGraphic || animationName().isEmpty()) {
        return;
    }
    if (skeletonGraphic->currentAnimation() != animationName()) {
        skeletonGraphic->set_loop(false);
    }
    skeletonGraphic->Play(animationName());
}

}  // namespace zidu
