#pragma once

#include "platform/ui/feedback/feedback_player.h"
#include "shell/scene_view.h"

namespace zidu {

// One slot of the strip of days.
class CardGameDailyDayStreakView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, day)
    ZIDU_PROPERTY(bool, today)
    ZIDU_PROPERTY(bool, check)
    // Its `value` is how many gaps between the slots are filled.
    ZIDU_PROPERTY(QQuickItem*, slider)
    // Played when the streak reaches this slot.
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, dayFeel)

protected:
    void OnCreate() override;

private:
    void OnAnyCardGameDailyStreak(int value);
    void OnAnyCardGameDailyGiftToday(int value);
};

class CardGameLevelView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, levelText)
    ZIDU_PROPERTY(int, bonus)

protected:
    void OnCreate() override;
};

// For the menu's button and the popup's frame, which exist from the launch on.
class CardGameDailyGiftStatusView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, active)
    ZIDU_PROPERTY(bool, available)
    ZIDU_PROPERTY(int, streak)

protected:
    void OnCreate() override;
};

}  // namespace zidu
