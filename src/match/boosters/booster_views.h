#pragma once

#include "shell/scene_view.h"

namespace zidu {

// Opens the booster screen when an online map was picked.
class SelectBoosterView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, mapId)

protected:
    void OnCreate() override;
};

// What the player has and has chosen of one kind of booster.
class BoosterView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // The catalog key of the kind's counted booster.
    ZIDU_PROPERTY(QString, itemKey)
    ZIDU_PROPERTY(int, count)
    ZIDU_PROPERTY(bool, selected)
    // A timed booster covers the match.
    ZIDU_PROPERTY(bool, timed)
    ZIDU_PROPERTY(bool, canToggle)

protected:
    void OnCreate() override;

private:
    template <class Kind>
    void Follow();
};

}  // namespace zidu
