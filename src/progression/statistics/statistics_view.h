/*
 * Shows four statistics counters as text, each through a follower that formats the new value and
 * passes it to a property setter.
 */
#pragma once

#include "shell/components/statistics.h"
#include "shell/scene_view.h"

namespace zidu {

// Made when its popup first opens, it starts with the counters as they are then.
class StatisticsView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, winRatio)
    ZIDU_PROPERTY(QString, totalGames)
    ZIDU_PROPERTY(QString, longestStreak)
    ZIDU_PROPERTY(QString, gameWon)

protected:
    void OnCreate() override {
        Follow<WinRatio>(&StatisticsView::set_winRatio, "%");
        Follow<TotalGames>(&StatisticsView::set_totalGames);
        Follow<LongestStreak>(&StatisticsView::set_longestStreak);
        Follow<GameWon>(&StatisticsView::set_gameWon);
    }

private:
    template <class Counter>
    void Follow(void (StatisticsView::*show)(const QString&), const char* unit = "") {
        // The follower keeps the unit as a bare pointer, so the text behind it must outlive the
        // view, as a literal does.
        core().Follow<Counter>(*this, [this, show, unit](const Counter& now) {
            (this->*show)(QString::number(now.value) + unit);
        });
    }
};

}  // namespace zidu
