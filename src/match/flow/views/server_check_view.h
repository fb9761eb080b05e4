#pragma once

#include "shell/scene_view.h"

namespace zidu {

// Says when the server is slow to answer a tap, which would otherwise seem to have done nothing.
class ServerCheckView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, waiting)

protected:
    void OnCreate() override;

private:
    void Refresh();
};

}  // namespace zidu
