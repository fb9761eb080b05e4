#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The pictures of the avatar and the frame that the player wears.
class UserProfileView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, avatar)
    ZIDU_PROPERTY(QString, frame)

protected:
    void OnCreate() override;
};

class UserNickNameView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, text)

protected:
    void OnCreate() override;
};

}  // namespace zidu
