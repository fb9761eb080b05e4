import QtQuick
import Zidu.Platform
import Zidu.Progression

Popup {
    id: root

    readonly property real tileWidth: (contentWidth - Theme.gutter) / 2

    category: "Popup"
    name: "Statistics"
    title: qsTrId("statistics.title")

    StatisticsView { id: counters }

    LevelCard { width: parent.width }
    Grid {
        columns: 2
        spacing: Theme.gutter

        StatisticTile {
            width: root.tileWidth
            icon: "progression/cards"
            value: counters.totalGames
            caption: qsTrId("statistics.played")
        }
        StatisticTile {
            width: root.tileWidth
            icon: "icons/trophy"
            value: counters.gameWon
            caption: qsTrId("statistics.won")
        }
        StatisticTile {
            width: root.tileWidth
            icon: "icons/stats"
            value: counters.winRatio
            caption: qsTrId("statistics.winRatio")
        }
        StatisticTile {
            width: root.tileWidth
            icon: "icons/crown"
            value: counters.longestStreak
            caption: qsTrId("statistics.longestStreak")
        }
    }
}
