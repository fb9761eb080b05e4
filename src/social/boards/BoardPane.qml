import QtQuick
import Zidu.Platform
import Zidu.Social

// One board: its countdown, its podium, the rows from the fourth place on and the player's own.
Item {
    id: root

    property alias board: container.selectedLeaderboard
    property bool periodic: true

    LeaderboardContainerView {
        id: container
        entryTemplate: Component { BoardRow {} }
        selfEntryTemplate: Component { BoardRow {} }
        leaderboardEntryInstantiationTarget: rows
        timerView: timer
        staticSelfEntryView: own
    }
    Row {
        id: countdown
        anchors.horizontalCenter: parent.horizontalCenter
        height: 64
        spacing: 12
        visible: root.periodic

        Art { width: 52; height: 52; key: "icons/clock"; anchors.verticalCenter: parent.verticalCenter }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("leaderboard.endsIn")
            size: Theme.captionSize
            color: Theme.mist
        }
        Label {
            objectName: "Leaderboard." + root.board + ".countdown"
            anchors.verticalCenter: parent.verticalCenter
            // The timer writes days and hours as "5d 07h", whose letters are English.
            text: {
                const span = /^(\d+)d (\d+)h$/.exec(timer.text);
                return span ? qsTrId("leaderboard.daysHours").arg(span[1]).arg(Number(span[2])) : timer.text;
            }
            size: 36
            color: Theme.pale
        }
        LeaderboardTimerView { id: timer; selectedLeaderboard: root.board }
    }
    Item {
        id: podium
        // Clear of the countdown, with room for the first place's crown.
        anchors { top: countdown.bottom; topMargin: 64; left: parent.left; right: parent.right; margins: Theme.margin }
        height: 450

        PodiumPlace {
            objectName: "Leaderboard." + root.board + ".second"
            x: (parent.width - width) / 2 - width
            width: parent.width / 3
            y: 40
            height: parent.height - y
            stepHeight: 96
            place: 2
            containerView: container
        }
        PodiumPlace {
            id: first
            objectName: "Leaderboard." + root.board + ".first"
            x: (parent.width - width) / 2
            width: parent.width / 3
            height: parent.height
            stepHeight: 130
            place: 1
            containerView: container
        }
        PodiumPlace {
            objectName: "Leaderboard." + root.board + ".third"
            x: (parent.width + width) / 2
            width: parent.width / 3
            y: 60
            height: parent.height - y
            stepHeight: 76
            place: 3
            containerView: container
        }
    }
    Flickable {
        id: list
        objectName: "Leaderboard." + root.board + ".list"
        anchors { top: podium.bottom; topMargin: 24; bottom: own.top; bottomMargin: 16; left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }
        contentHeight: rows.height
        clip: true
        flickDeceleration: Theme.flickDeceleration
        maximumFlickVelocity: Theme.flickVelocity

        Column {
            id: rows
            width: list.width
            spacing: 14
        }
    }
    // Said while the podium stands empty: it fills only once three players are on the board.
    Label {
        objectName: "Leaderboard." + root.board + ".empty"
        anchors.centerIn: list
        width: list.width
        lines: 2
        visible: container.rows === 0 && first.score === ""
        text: qsTrId("leaderboard.empty")
        size: Theme.captionSize
        color: Theme.mist
    }
    // The fixed own row stands in for the player's row of the list while that is out of sight.
    ScrollVisibilityController {
        id: ownShown
        scrollRect: list
        objRect: container.ownRow
    }
    SelfLeaderboardEntryView {
        id: own
        objectName: "Leaderboard." + root.board + ".own"
        containerView: container
        tooltip: ownTip
        opacity: ownShown.alpha
        enabled: opacity > 0
        anchors { bottom: parent.bottom; bottomMargin: 16; left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }
        height: 140

        Panel {
            anchors.fill: parent
            fill: Theme.ownPanel
            rim: [Theme.turquoise]
            rimWidth: 4
            radius: 30
        }
        TapArea { anchors.fill: parent; onTapped: ownTip.ClickedOnLeaderboardEntry() }
        Label {
            id: ownRank
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: 96
            text: own.hasRecord ? own.rank : "–"
            size: 42
            color: Theme.pale
        }
        Portrait {
            id: ownFace
            anchors { left: ownRank.right; verticalCenter: parent.verticalCenter }
            width: 108
            height: 108
            avatar: own.avatar
            frame: own.frame
        }
        Label {
            anchors { left: ownFace.right; leftMargin: 20; right: ownScore.left; verticalCenter: parent.verticalCenter }
            text: own.hasRecord ? own.username : qsTrId("leaderboard.noRecord")
            align: Text.AlignLeft
            size: 38
            color: Theme.ivory
            verbatim: own.hasRecord
        }
        Row {
            id: ownScore
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            spacing: 8
            visible: own.hasRecord

            Art { width: 56; height: 56; key: "icons/trophy"; anchors.verticalCenter: parent.verticalCenter }
            Label { text: own.score; size: 40; color: Theme.ivory; anchors.verticalCenter: parent.verticalCenter }
        }
        EntryTooltip { id: ownTip }
    }
}
