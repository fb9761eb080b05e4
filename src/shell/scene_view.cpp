/*
 * Lists each game-world view as QML starts building it, so the scene can have it subscribe; one
 * made after the scene loaded subscribes itself.
 */
#include "shell/scene_view.h"

#include "shell/zidu_view_service.h"

namespace zidu {

void AnyView::classBegin() {
    SceneView::classBegin();
    auto& views = ZiduViewService::instance(engine());
    std::erase(views.anyViews, nullptr);
    views.anyViews.emplace_back(this);
    late_ = views.sceneLoaded;
}

void AnyView::componentComplete() {
    SceneView::componentComplete();
    // Waits until here because QML sets the view's properties after classBegin, and CreateAnyView
    // may read them.
    if (late_) {
        Guard([this] { CreateAnyView(); });
    }
}

}  // namespace zidu
