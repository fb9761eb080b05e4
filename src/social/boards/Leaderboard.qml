import QtQuick
import Zidu.Platform
import Zidu.Social

// The boards, one tab each. Showing the page asks for fresh boards, at most once a minute.
Page {
    id: root

    // The panes never depend on the language, which would make them anew.
    readonly property var boards: ["weekly", "monthly", "global"]
    property int current: 0

    category: "Landing"
    name: "Leaderboard"
    onVisibleChanged: if (visible) handler.requestLeaderboards()

    LeaderboardHandler { id: handler }

    Art {
        y: Theme.topBarHeight
        width: root.width
        height: 32
        key: "ui/frieze"
    }
    Tabs {
        id: strip
        objectName: "Leaderboard.tabs"
        x: Theme.margin
        y: Theme.topBarHeight + 50
        width: root.width - 2 * x
        titles: [qsTrId("leaderboard.weekly"), qsTrId("leaderboard.monthly"), qsTrId("leaderboard.global")]
        current: root.current
        onChosen: index => {
            handler.HideAllLeaderboardToolTip();
            root.current = index;
        }
    }
    Repeater {
        model: root.boards

        BoardPane {
            required property string modelData
            required property int index

            anchors { fill: parent; topMargin: strip.y + strip.height + 16; bottomMargin: Theme.tabBarHeight }
            board: modelData
            periodic: modelData !== "global"
            visible: index === root.current
        }
    }
}
