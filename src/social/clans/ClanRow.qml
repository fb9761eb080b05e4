import QtQuick
import Zidu.Platform

// One clan of a list: its badge, name, members and join. A tap elsewhere on it opens its info.
Panel {
    id: root

    property var clan

    signal joinRequested
    signal infoRequested

    height: 150
    fill: Theme.tile
    shadow: 0

    TapArea {
        objectName: root.objectName + ".info"
        onTapped: root.infoRequested()
    }
    Art {
        id: badge
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        width: 116
        height: 116
        key: root.clan.badge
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
        objectName: root.objectName + ".about"
        anchors { left: badge.right; leftMargin: 24; right: join.left; rightMargin: 16 }
        y: 84
        text: root.clan.members + "/" + root.clan.capacity + "  ·  " + (root.clan.open ? qsTrId("clan.open") : qsTrId("clan.private"))
              + (root.clan.requiredLevel ? "  ·  " + qsTrId("clan.levelShort").arg(root.clan.requiredLevel) : "")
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
        // A closed clan is asked from its info panel.
        text: root.clan.pending ? qsTrId("clan.pending") : root.clan.open ? qsTrId("clan.join") : qsTrId("clan.view")
        textSize: 36
        tone: root.clan.open ? Theme.gold : Theme.teal
        available: !root.clan.pending
        onClicked: if (available) root.clan.open ? root.joinRequested() : root.infoRequested()
    }
}
