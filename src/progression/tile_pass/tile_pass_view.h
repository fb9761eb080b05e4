#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The pass as its screen and pop-ups show it: the passes held, and whether the screen offers its
// claim-all or a match, as the badge counts rewards waiting.
class TilePassView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // The rows of the track, 0 until they are made; they stay as long as the screen.
    ZIDU_PROPERTY(int, tiles)
    ZIDU_PROPERTY(bool, vip)
    ZIDU_PROPERTY(bool, superVip)
    ZIDU_PROPERTY(bool, onBoarding)
    // Kept as it was while the badge is below 0.
    ZIDU_PROPERTY(bool, anyClaimable)
    // The paid passes as their sale shows them: the price in rials, empty while the store lists
    // none, and the picture.
    ZIDU_PROPERTY(QString, vipPrice)
    ZIDU_PROPERTY(QString, vipPicture)
    ZIDU_PROPERTY(QString, superVipPrice)
    ZIDU_PROPERTY(QString, superVipPicture)

public:
    Q_INVOKABLE void ClaimAll();
    Q_INVOKABLE void BuyVip();
    Q_INVOKABLE void BuySuperVip();
    Q_INVOKABLE void OnBoardingClaim();

protected:
    void OnCreate() override;

private:
    void Refresh();
};

}  // namespace zidu
