#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The ids of the online or the offline maps, in the catalog's order.
class MapListView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, online)
    ZIDU_PROPERTY(QVariantList, mapIds)

protected:
    void OnCreate() override;
};

// What one map costs and brings.
class MapView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, mapId)
    ZIDU_PROPERTY(int, price)
    ZIDU_PROPERTY(int, reward)
    // Both as the player reads them, "2,500".
    ZIDU_PROPERTY(QString, priceText)
    ZIDU_PROPERTY(QString, rewardText)
    // The tile pass's fuel that a win brings.
    ZIDU_PROPERTY(int, tilePassReward)
    ZIDU_PROPERTY(int, rounds)
    // Only an offline map stays selected on its list.
    ZIDU_PROPERTY(bool, selected)

protected:
    void OnCreate() override;

private:
    void Refresh();
};

// The difficulty of the offline bots, 1 to 3.
class BotLevelView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, level, 1)

protected:
    void OnCreate() override;
};

}  // namespace zidu
