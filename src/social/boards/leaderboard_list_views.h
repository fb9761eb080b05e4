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
#include "social/boards/leaderboard_views.h"

namespace zidu {

// The list of one board.
class LeaderboardContainerView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, selectedLeaderboard)
    ZIDU_PROPERTY(QQmlComponent*, entryTemplate, nullptr)
    ZIDU_PROPERTY(QQmlComponent*, selfEntryTemplate, nullptr)
    ZIDU_PROPERTY(QQuickItem*, leaderboardEntryInstantiationTarget, nullptr)
    ZIDU_PROPERTY(LeaderboardTimerView*, timerView, nullptr)
    ZIDU_PROPERTY(SelfLeaderboardEntryView*, staticSelfEntryView, nullptr)
    ZIDU_PROPERTY(int, rows)
    // The player's own row among the rows, while there is one.
    ZIDU_PROPERTY(QQuickItem*, ownRow, nullptr)

public:
    const std::string SelectedLeaderboardText() const {
        return selectedLeaderboard().toStdString();
    }
    // The fixed views bound to record entities, which a refresh unbinds and blanks.
    void AddStaticEntryView(LeaderboardEntryView* view);
    void InitListener(CoreEntity leaderboardEntity);
    ~LeaderboardContainerView() override;

protected:
    void OnCreate() override;
    // A board listed before the list was made is shown as it stands.
    void OnStart() override;

private:
    void OnAnyInstantiateLeaderboardEntries(const std::vector<BoardRecordRef>& records,
                                            const std::string& boardName);
    void OnDeleteLeaderboardEntries();

    CoreEntity leaderboardEntity_;
    LeaderboardTimerView* registeredTimer_ = nullptr;
    bool registered_ = false;
    std::vector<QPointer<LeaderboardEntryToolTipView>> leaderboardEntries_;
    std::vector<QPointer<LeaderboardEntryView>> staticEntryViews_;
};

// Whether `object` lies wholly outside `viewport` widened by `margin` on every side, both in scene
// coordinates; an edge on the widened border is not outside.
bool IsFullyOutsideViewport(const QRectF& viewport, const QRectF& object, double margin);

// Shows the fixed own row only while the player's row in the list is scrolled out of sight: at
// each move of the list, `alpha` is 1 when `objRect` lies wholly outside the list's viewport, or
// when there is no such row, and 0 otherwise. Nothing is set before the first move.
class ScrollVisibilityController : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QQuickItem*, scrollRect, nullptr)  // a Flickable, which is its own viewport
    ZIDU_PROPERTY(QQuickItem*, objRect, nullptr)
    ZIDU_PROPERTY(double, visibilityOffset, 0.0)
    ZIDU_PROPERTY(double, alpha, 1.0)

public:
    bool IsFullyOutsideViewport(const QQuickItem* object) const;

protected:
    void OnCreate() override;

private:
    Q_SLOT void OnScrolled();
};
}  // namespace zidu
