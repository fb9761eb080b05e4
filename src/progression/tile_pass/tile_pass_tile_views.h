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
    ZIDU_PROPERTY(QQuickItem*, floatingRewardPos)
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
    ZIDU_PROPERTY(QQuickItem*, floatingRewardPos)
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

}  // namespace zidu
