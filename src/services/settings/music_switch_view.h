#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The states of the three switches of the settings.
class MusicSwitchView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, music)
    ZIDU_PROPERTY(bool, sfx)
    ZIDU_PROPERTY(bool, haptics)

protected:
    void OnCreate() override;
};

}  // namespace zidu
