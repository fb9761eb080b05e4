#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The player's clan's name, wherever it is placed. Taken when the clan becomes the player's; a
// later rename is not followed, and after leaving the former clan's name stays.
class MyClanNameView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, text)

protected:
    void OnCreate() override;
};

// The player's clan's description, following every change of it; other clans' are not shown.
class MyClanDescriptionView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, text)

protected:
    void OnCreate() override;
};

// The player's clan's badge, following every change of it. A stored number past the badges
// shows none: the stored value is shown as it is, not mended.
class MyClanBadgeView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // An art key; "" for none.
    ZIDU_PROPERTY(QString, badge)

protected:
    void OnCreate() override;
};

}  // namespace zidu
