#pragma once

#include <QVariantList>

#include "shell/scene_view.h"

namespace zidu {

// The pass's own screen: one row per tile with its free and paid reward, where the plane stands,
// and the claims. Its first showing makes the rows, which is what lets the plane fly.
class TilePassView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // Of {index, freeIcon, freeAmount, freeBox, vipIcon, vipAmount, vipBox, reached,
    // freeClaimable, freeClaimed, vipClaimable, vipClaimed}, in tile order.
    ZIDU_PROPERTY(QVariantList, rows)
    // The tile the plane stands on.
    ZIDU_PROPERTY(int, plane)
    ZIDU_PROPERTY(bool, vip)
    ZIDU_PROPERTY(bool, superVip)
    ZIDU_PROPERTY(bool, onBoarding)
    ZIDU_PROPERTY(bool, anyClaimable)
    // Set on the track's own view only: it is the one that flies and lands the plane.
    ZIDU_PROPERTY(bool, track)
    // The tile the plane is flying onto, or -1.
    ZIDU_PROPERTY(int, flight)

public:
    Q_INVOKABLE void MakeRows();
    Q_INVOKABLE void Claim(int index, bool paid);
    Q_INVOKABLE void ClaimAll();
    Q_INVOKABLE void BuyVip();
    Q_INVOKABLE void BuySuperVip();
    Q_INVOKABLE void OnBoardingClaim();

protected:
    void OnCreate() override;

private:
    void Refresh();
    void BindTiles();

    void Fly(CoreEntity tile);

    bool bound_ = false;
};

}  // namespace zidu
