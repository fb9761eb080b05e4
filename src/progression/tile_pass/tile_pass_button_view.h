#pragma once

#include "platform/ui/feedback/feedback_player.h"
#include "shell/scene_view.h"

namespace zidu {

// The pass's entry on the main menu: shown while a season runs, with the rewards waiting on its
// badge, the fuel towards the next tile and the time the season has left. Its sequences, handed to
// it by the entry while that is built, have the object names EndRewardsAnimation, FuelAnimation,
// NotifOpenAnimation and NotifCloseAnimation.
class TilePassButtonView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // Stays set while the end of a season plays out.
    ZIDU_PROPERTY(bool, active)
    ZIDU_PROPERTY(int, notif)
    // What is left of the balance once the steps it pays for are flown, which waits for the
    // pass's screen to show.
    ZIDU_PROPERTY(int, fuel)
    // Of the step onto the first tile that the fuel does not reach; 0 when it reaches the end.
    ZIDU_PROPERTY(int, cost)
    ZIDU_PROPERTY(int, daysLeft)
    ZIDU_PROPERTY(int, hoursLeft)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, endRewardsAnimation)
    // Played on coming back from a won match; the badge counts the fuel won once it has ended.
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, fuelAnimation)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, notifOpenAnimation)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, notifCloseAnimation)
    // Whether the badge was last opened rather than closed, for an entry built since: its sequences
    // play only while it is built.
    ZIDU_PROPERTY(bool, notifOpen)

protected:
    void OnCreate() override;

private:
    void ShowFuel();
    void CloseGame();
};

// The pass screen's fuel towards the next tile, and the number of that tile.
class TilePassCountView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, fuel)
    ZIDU_PROPERTY(int, cost)
    // From 0 to 1.
    ZIDU_PROPERTY(double, slider)
    ZIDU_PROPERTY(int, nextReward)

protected:
    void OnCreate() override;

private:
    void ShowFuel(int fuel);
};

// The season's time left, in whole days and hours.
class TilePassTimerView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, daysLeft)
    ZIDU_PROPERTY(int, hoursLeft)

protected:
    void OnCreate() override;
};

}  // namespace zidu
