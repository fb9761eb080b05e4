#pragma once

#include "shell/scene_view.h"

namespace zidu {

// Tells the core world which language the game began in.
class FlagsView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

}  // namespace zidu
