#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The level views show nothing until the next change, so they must exist before the launch frame.
class LevelListener : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(int, currentXp)
    // What the current level takes.
    ZIDU_PROPERTY(int, currentMaxXp, 1)
    // Counted from 1.
    ZIDU_PROPERTY(int, level)

protected:
    void OnCreate() override;
};

class LevelView : public LevelListener {
    Q_OBJECT
    QML_ELEMENT
};

class LevelUpSliderView : public LevelListener {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, maxXp)

protected:
    void OnCreate() override;
};

class LevelUpTextsView : public LevelListener {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, xpText)

protected:
    void OnCreate() override;
};

}  // namespace zidu
