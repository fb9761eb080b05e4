#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/ui/feedback/feedback_player.h"
#include "shell/scene_view.h"

namespace zidu {

// The views of one row of the track, whose position among its siblings is its tile index. The
// row is made once, when the pass's screen first shows, and bound anew to the tiles of each
// season. The scene objects they are given are shown and hidden here and by their feedback
// sequences, and by nothing else.

// The free tile, on the row's root: its look before and after the plane passed, the plane's flight
// onto it and its landing, its claim.
class TilePassRewardIndexView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // The row's position among its siblings, given as it is made, and their number.
    ZIDU_PROPERTY(int, index, -1)
    ZIDU_PROPERTY(int, tiles)
    ZIDU_PROPERTY(QQuickItem*, blue)
    ZIDU_PROPERTY(QQuickItem*, purple)
    ZIDU_PROPERTY(QQuickItem*, shadow)
    ZIDU_PROPERTY(QQuickItem*, freeCheck)
    // Marks the tile that the plane stands on.
    ZIDU_PROPERTY(QQuickItem*, yellowLine)
    // Has a `value` from 0 to 1, which fills as the plane passes.
    ZIDU_PROPERTY(QQuickItem*, slider)
    ZIDU_PROPERTY(QQuickItem*, freeClaimButton)
    // Where the plane stands on this tile.
    ZIDU_PROPERTY(QQuickItem*, handle)
    ZIDU_PROPERTY(QQuickItem*, floatinRewardPos)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, shrinkAnimation)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, expandAnimation)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, activateRewardAnimation)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, deactivateFreeClaim)

public:
    // The tap on the free claim button.
    Q_INVOKABLE void Claim();

    void Init(CoreEntity tile);

protected:
    void OnCreate() override;

private:
    void ShowLook();
    void Given();
    void Claimed();
    void PlaneArrives();
    void PlacePlane();
    void Land();

    CoreEntity tile_;
    Tween placing_;
};

// The paid tile of the same row: its lock while no pass is held, its claim.
class TilePassVIPRewardIndexView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // Its row's.
    ZIDU_PROPERTY(int, index, -1)
    ZIDU_PROPERTY(QQuickItem*, vipCheck)
    ZIDU_PROPERTY(QQuickItem*, vipLock)
    ZIDU_PROPERTY(QQuickItem*, vipClaimButton)
    ZIDU_PROPERTY(QQuickItem*, floatinRewardPos)
    // Shows the paid claim button.
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, activateVIPClaim)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, deactivateVIPClaim)

public:
    Q_INVOKABLE void Claim();

    void Init(CoreEntity tile);

protected:
    void OnCreate() override;

private:
    void VipOwned();
    void Given();
    void Claimed();

    CoreEntity tile_;
};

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
