#pragma once

#include <QPointer>
#include <vector>

#include "platform/engine/singleton.h"

namespace zidu {

class AnyView;

// The main scene's objects that systems need. Each view enters itself here in its creation step.
struct ZiduViewService : Singleton<ZiduViewService> {
    // In the order of the scene.
    std::vector<QPointer<AnyView>> _AnyView;
    bool sceneLoaded = false;
};

}  // namespace zidu
