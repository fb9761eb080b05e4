import QtQuick
import Zidu.Platform
import Zidu.Social

// One player's row of a board: rank, portrait, name, prize and trophies.
LeaderboardEntryView {
    id: root

    width: parent ? parent.width : 0
    height: 132
    tooltip: tip

    Panel {
        anchors.fill: parent
        fill: root.isSelf ? Theme.ownPanel : Theme.tile
        rim: root.isSelf ? [Theme.turquoise] : [Theme.line]
        rimWidth: 3
        shadow: 6
        radius: 30
    }
    TapArea { anchors.fill: parent; onTapped: tip.ClickedOnLeaderboardEntry() }
    Label {
        id: rank
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 96
        text: root.rank
        size: 42
        color: Theme.pale
    }
    Portrait {
        id: face
        anchors { left: rank.right; verticalCenter: parent.verticalCenter }
        width: 104
        height: 104
        avatar: root.avatar
        frame: root.frame
    }
    Label {
        anchors { left: face.right; leftMargin: 20; right: prize.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        text: root.username
        align: Text.AlignLeft
        size: 38
        color: Theme.ivory
        verbatim: true
    }
    Row {
        id: prize
        anchors { right: score.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        visible: root.hasReward
        spacing: 6

        Art { width: 48; height: 48; key: root.rewardIcon; anchors.verticalCenter: parent.verticalCenter }
        Label { text: root.rewardText; size: 30; color: Theme.pale; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        id: score
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        spacing: 8

        Art { width: 56; height: 56; key: "icons/trophy"; anchors.verticalCenter: parent.verticalCenter }
        Label { text: root.score; size: 40; color: Theme.ivory; anchors.verticalCenter: parent.verticalCenter }
    }
    EntryTooltip { id: tip; viewport: root.parent ? root.parent.parent : null }
}
