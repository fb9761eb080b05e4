import QtQuick
import Zidu.Platform
import Zidu.Social

// An entry's tooltip, below it or above it: the profile, and a report of the player.
LeaderboardEntryToolTipView {
    id: root

    // Where the tooltip's top lies, in the entry's units, below the entry or above it.
    property real belowAt: height + 8
    property real aboveAt: -tip.height - 8
    // What the tooltip stays inside, when that is wider than the entry: the entry's own parent.
    property Item bounds: null

    anchors.fill: parent
    z: 5

    Panel {
        id: tip
        objectName: "LeaderboardEntry.tooltip"
        visible: root.shownBelow || root.shownAbove
        x: {
            const centred = (root.width - width) / 2;
            if (!root.bounds) {
                return centred;
            }
            const entry = root.parent.x;
            return Math.max(-entry, Math.min(centred, root.bounds.width - entry - width));
        }
        y: root.shownBelow ? root.belowAt : root.aboveAt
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
