#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The player's backend user id, which support asks for. It is shown once known and never after.
class BackendUserIdView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, text)

public:
    // Copies "User Id is Null" before the sign-in.
    Q_INVOKABLE void Copy();

protected:
    void OnCreate() override;

private:
    Task ShowWhenKnown();
};

}  // namespace zidu
