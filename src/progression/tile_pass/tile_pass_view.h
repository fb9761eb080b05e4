#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The pass as its screen and pop-ups show it. The screen's first showing makes the rows of the
// track, whose own views show each tile, and that is what lets the plane fly.
class TilePassView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // The rows of the track, 0 until they are made; they stay for the rest of the run.
    ZIDU_PROPERTY(int, tiles)
    ZIDU_PROPERTY(bool, vip)
    ZIDU_PROPERTY(bool, superVip)
    ZIDU_PROPERTY(bool, onBoarding)
    ZIDU_PROPERTY(bool, anyClaimable)

public:
    Q_INVOKABLE void MakeRows();
    Q_INVOKABLE void ClaimAll();
    Q_INVOKABLE void BuyVip();
    Q_INVOKABLE void BuySuperVip();
    Q_INVOKABLE void OnBoardingClaim();

protected:
    void OnCreate() override;

private:
    void Refresh();
    void BindTiles();

    bool bound_ = false;
};

}  // namespace zidu
