#pragma once

#include "table/seats/player_linked_view.h"

namespace zidu {

// Whether a seat is to act, and how long it still may.
class TurnTimerView : public PlayerLinkedView {
    Q_OBJECT
    QML_ELEMENT

    // It has the turn, or is choosing the trump.
    ZIDU_PROPERTY(bool, acting)
    // Its time is running, which it never does offline.
    ZIDU_PROPERTY(bool, timed)
    // From 1 down to 0.
    ZIDU_PROPERTY(double, timeLeft, 1)
    ZIDU_PROPERTY(int, secondsLeft)
    // The seat's picture, which swells when its turn begins.
    ZIDU_PROPERTY(QQuickItem*, profile)

public:
    void CreateAnyView() override;
    void InitListener(GameEntity entity);

private:
    void OnTimer(double elapsed);
    void OnAnyTurn(GameEntity entity);
    void RefreshActing();
    Task StartOfTurn();
    Tween ScaleProfile(double from, double to);

    bool scaled_ = false;  // the pulse has run in this turn
    Owner pulse_;
};

}  // namespace zidu
