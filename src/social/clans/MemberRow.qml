import QtQuick
import Zidu.Platform

// One member of the player's clan: name, role and trophies. The player's own row is lit.
Panel {
    id: root

    property var member

    height: 88
    fill: member.self ? Theme.ownPanel : Theme.tile
    radius: 24
    shadow: 0

    Label {
        anchors { left: parent.left; leftMargin: 28; right: role.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        text: root.member.name
        size: Theme.captionSize + 4
        align: Text.AlignLeft
        verbatim: true
    }
    Label {
        id: role
        anchors { right: trophies.left; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 260
        text: qsTrId("clan.role." + root.member.role)
        size: Theme.captionSize
        color: Theme.pale
    }
    Row {
        id: trophies
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        spacing: 8
        Art { width: 52; height: 52; key: "icons/trophy" }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.member.trophies
            size: Theme.captionSize
        }
    }
}
