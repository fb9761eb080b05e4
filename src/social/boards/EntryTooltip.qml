import QtQuick
import Zidu.Platform
import Zidu.Social

// An entry's tooltip, below it or above it: the profile, and a report of the player.
LeaderboardEntryToolTipView {
    id: root

    anchors.fill: parent
    z: 5

    Panel {
        objectName: "LeaderboardEntry.tooltip"
        visible: root.shownBelow || root.shownAbove
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.shownBelow ? parent.height + 8 : -height - 8
        width: 640
        height: 150
        fill: Theme.tile

        Row {
            anchors.centerIn: parent
            spacing: Theme.gutter

            Button {
                objectName: "LeaderboardEntry.viewProfile"
                width: 280
                height: 100
                tone: Theme.teal
                text: qsTrId("leaderboard.viewProfile")
                textSize: 34
                available: root.canViewProfile
                onClicked: root.ViewProfileClicked()
            }
            Button {
                objectName: "LeaderboardEntry.report"
                width: 280
                height: 100
                tone: Theme.red
                text: qsTrId("leaderboard.report")
                textSize: 34
                onClicked: root.ReportClicked()
            }
        }
    }
}
