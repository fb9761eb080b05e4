#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The result of a match. It keeps what it shows, since the game world does not.
class FinalGameScoreAndResultView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

    ZIDU_PROPERTY(bool, isSelfWin)
    // Each team's `players`, with their `avatar`, `frame` and `name`, and its `points`.
    ZIDU_PROPERTY(QVariantMap, winners)
    ZIDU_PROPERTY(QVariantMap, losers)
    ZIDU_PROPERTY(QString, coinAchievement)
    ZIDU_PROPERTY(QString, xpAchievement)
    ZIDU_PROPERTY(QString, trophyAchievement)

public:
    // For when the screen has appeared: applause and fireworks after a win.
    Q_INVOKABLE void ActiveWinLoseText();

Q_SIGNALS:
    // One of three, counted from 0.
    void fireworkBurst(int index);

protected:
    void OnCreate() override;

private:
    void OnAnyShowFinalGameScoreAndResult();
    QVariantMap DescribeTeam(int team) const;
    void ShowRewards();
    Task Celebrate();
};

}  // namespace zidu
