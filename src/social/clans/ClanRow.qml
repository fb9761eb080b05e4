import QtQuick
import Zidu.Platform

// One clan of a list: its badge, name, members and join.
Panel {
    id: root

    property var clan

    signal joinRequested

    height: 150
    fill: Theme.tile
    shadow: 0

    Art {
        id: badge
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        width: 100
        height: 100
        key: "icons/crown"
    }
    Label {
        anchors { left: badge.right; leftMargin: 24; right: join.left; rightMargin: 16 }
        y: 18
        text: root.clan.name
        color: Theme.pale
        align: Text.AlignLeft
        verbatim: true
    }
    Label {
        anchors { left: badge.right; leftMargin: 24; right: join.left; rightMargin: 16 }
        y: 84
        text: root.clan.members + "/" + root.clan.capacity + "  " + (root.clan.open ? qsTrId("clan.open") : qsTrId("clan.closed"))
        size: Theme.captionSize
        color: Theme.mist
        align: Text.AlignLeft
    }
    Button {
        id: join
        objectName: root.objectName + ".join"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 230
        height: 104
        text: root.clan.pending ? qsTrId("clan.pending") : qsTrId("clan.join")
        textSize: 36
        available: !root.clan.pending
        onClicked: if (available) root.joinRequested()
    }
}
