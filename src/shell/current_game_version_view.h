#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The version text of the running build, which the layout shows after "Version ". It hears of
// the build from the first frame on, and knows nothing of one set before it was made.
class CurrentGameVersionView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, version)

protected:
    void OnCreate() override;
};

}  // namespace zidu
