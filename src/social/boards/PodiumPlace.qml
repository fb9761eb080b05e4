import QtQuick
import Zidu.Platform
import Zidu.Social

// One of the three first places, on its step of the podium.
Top3PlayerView {
    id: root

    property real stepHeight: 120

    // The open tooltip lies over the neighbouring steps too.
    z: tip.shownBelow || tip.shownAbove ? 1 : 0
    tooltip: tip

    TapArea { anchors.fill: parent; onTapped: tip.ClickedOnLeaderboardEntry() }
    Portrait {
        id: face
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: root.place === 1 ? 180 : 150
        height: width
        avatar: root.avatar
        frame: root.frame
    }
    Art {
        // Only over someone: an empty first place has no one to crown.
        visible: root.place === 1 && root.score !== ""
        anchors { horizontalCenter: face.horizontalCenter; bottom: face.top; bottomMargin: -24 }
        width: 84
        height: 84
        key: "icons/crown"
    }
    Label {
        id: name
        anchors { top: face.bottom; topMargin: 4; left: parent.left; right: parent.right }
        text: root.username
        size: 32
        color: Theme.ivory
        verbatim: true
    }
    Row {
        anchors { top: name.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 6
        visible: root.score !== ""

        Art { width: 44; height: 44; key: "icons/trophy"; anchors.verticalCenter: parent.verticalCenter }
        Label { text: root.score; size: 34; color: Theme.pale; anchors.verticalCenter: parent.verticalCenter }
    }
    Panel {
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; leftMargin: 14; rightMargin: 14 }
        height: root.stepHeight
        fill: root.place === 1 ? [Theme.gilt[1], Theme.gilt[2]] : Theme.panel
        radius: 24
        shadow: 8

        Label {
            anchors.centerIn: parent
            text: root.place
            size: 64
            color: root.place === 1 ? "#5A2A04" : Theme.pale
        }
    }
    // Over the step, whichever way there is room: above, it would hide the board's tabs.
    EntryTooltip {
        id: tip
        belowAt: root.height - root.stepHeight - 20
        aboveAt: belowAt
        bounds: root.parent
    }
}
