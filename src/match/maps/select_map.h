#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The main menu's way to the online maps.
class OnlineGameBtn : public SceneView {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void onClick();
};

// What a tap on a map's card does.
class SelectMap : public SceneView {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ONClick(int mapId);
    Q_INVOKABLE void ONClickShowComingSoon();

private:
    void PickOnlineMap(int mapId);
};

}  // namespace zidu
