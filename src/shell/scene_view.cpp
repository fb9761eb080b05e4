#include "shell/scene_view.h"

#include "shell/zidu_view_service.h"

namespace zidu {

void AnyView::classBegin() {
    SceneView::classBegin();
    if (auto& views = ZiduViewService::instance(engine()); !views.sceneLoaded) {
        views.anyViews.emplace_back(this);
    }
}

}  // namespace zidu
