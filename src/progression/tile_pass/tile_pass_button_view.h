#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The pass's entry on the main menu: shown while a season runs, with the rewards waiting on its
// badge, the fuel towards the next tile and the time the season has left.
class TilePassButtonView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, active)
    ZIDU_PROPERTY(int, notif)
    ZIDU_PROPERTY(int, fuel)
    // Of the step onto the next tile; 0 once the track is done.
    ZIDU_PROPERTY(int, cost)
    ZIDU_PROPERTY(int, daysLeft)
    ZIDU_PROPERTY(int, hoursLeft)

protected:
    void OnCreate() override;

private:
    void ShowFuel();
};

}  // namespace zidu
