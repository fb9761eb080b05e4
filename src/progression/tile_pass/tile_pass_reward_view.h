#pragma once

#include <QPointer>
#include <QQuickItem>

#include "shell/scene_view.h"

namespace zidu {

// The row's two rewards, their pop-ups, and on tile 0 the highlight of the on-boarding.
class TilePassRewardView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, index, -1)
    ZIDU_PROPERTY(QString, freeIcon)
    ZIDU_PROPERTY(QString, freeAmount)
    ZIDU_PROPERTY(bool, freeBox)
    ZIDU_PROPERTY(QString, vipIcon)
    ZIDU_PROPERTY(QString, vipAmount)
    ZIDU_PROPERTY(bool, vipBox)
    // The translation ids of what the pop-ups say.
    ZIDU_PROPERTY(QString, freePopUpText)
    ZIDU_PROPERTY(QString, vipPopUpText)
    ZIDU_PROPERTY(QQuickItem*, freeRewardUpwardPopUp)
    ZIDU_PROPERTY(QQuickItem*, freeRewardDownwardPopUp)
    ZIDU_PROPERTY(QQuickItem*, vipRewardUpwardPopUp)
    ZIDU_PROPERTY(QQuickItem*, vipRewardDownwardPopUp)
    // The free reward's picture, lifted above the on-boarding's dimmer on tile 0.
    ZIDU_PROPERTY(QQuickItem*, freeRewardDisplay)

public:
    Q_INVOKABLE void ClickNormalReward();
    Q_INVOKABLE void ClickVIPReward();
    // Any touch of the screen closes the pop-ups that are open.
    Q_INVOKABLE void ClosePopUps();

    // Whether `target` has half its height of room below it inside the scroll area's viewport.
    static bool IsBottomVisible(const QQuickItem& scrollArea, const QQuickItem& target);

protected:
    void OnCreate() override;

private:
    void ShowRewards();
    void Highlight();
    void EndHighlight();
    void OpenPopUp(QQuickItem* upward, QQuickItem* downward);

    QPointer<QQuickItem> home_;
    Tween following_;
};

}  // namespace zidu
