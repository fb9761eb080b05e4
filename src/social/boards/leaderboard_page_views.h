#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <functional>
#include <string>
#include <vector>

#include "economy/timers/timer_view.h"
#include "shell/config/leaderboard_config.h"
#include "shell/scene_view.h"
#include "shell/services/boards.h"
#include "shell/zidu_app.h"

namespace zidu {

// The page's two actions.
class LeaderboardHandler : public SceneView {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void requestLeaderboards();
    Q_INVOKABLE void HideAllLeaderboardToolTip();
};

// The popup that pays the prize of a period that ended while the game was closed.
class LeaderboardRewardView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, leaderboardEvent)  // the title's table entry, "LeaderboardWeekly"
    ZIDU_PROPERTY(QString, rewardText)
    ZIDU_PROPERTY(QString, rewardIcon)
    ZIDU_PROPERTY(bool, showing)  // a prize is on show, to be claimed

public:
    Q_INVOKABLE void ShowNextLeaderboardView();
    Q_INVOKABLE void GrantAndShowReward();

private:
    BoardRecordRef record_;
    std::string boardName_;
    std::optional<EconomyVirtualTransaction> rewardTransaction_;
};

// The report popup's thanks, which close the popup 2 seconds after they show; sends nothing.
class LeaderboardReportView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, thanksShown)

public:
    Q_INVOKABLE void ShowThanks();
};

// A prize icon, which opens the prize's tooltip.
class LeaderboardRewardToolTipView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, transactionKey)

public:
    Q_INVOKABLE void ShowLeaderboardView();
};

}  // namespace zidu