import QtQuick
import Zidu.Platform
import Zidu.Social

// One member of a clan: name, role and trophies. The player's own row is lit; a tap opens the
// member's tooltip.
Panel {
    id: root

    property var member
    // Its place in the list, from 1.
    property int number

    // The row's tap, which opens its tooltip.
    signal tapped

    height: 88
    fill: member.self === true ? Theme.ownPanel : Theme.tile
    radius: 24
    shadow: 0

    TapArea { onTapped: root.tapped() }
    Label {
        id: place
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: 48
        text: root.number
        size: Theme.captionSize
        color: Theme.mist
    }
    Portrait {
        id: portrait
        anchors { left: place.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
        width: 76
        height: 76
        avatar: root.member.avatar || ""
        frame: root.member.frame || ""
    }
    Label {
        anchors { left: portrait.right; leftMargin: 14; right: role.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        text: root.member.name
        size: Theme.captionSize + 4
        align: Text.AlignLeft
        verbatim: true
    }
    Label {
        id: role
        anchors { right: trophies.left; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 260
        // The role's name from the clans' settings; leaders' in gold.
        text: root.member.roleText ? qsTrId(root.member.roleText) : ""
        size: Theme.captionSize
        color: root.member.rank < 2 ? Theme.saffron : Theme.mist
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
