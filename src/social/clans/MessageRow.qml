import QtQuick
import Zidu.Platform

// One chat message: a player's words with their name, or a notice of the clan's own.
Item {
    id: root

    property var message

    readonly property bool notice: message.kind !== 0

    height: notice ? 56 : bubble.height

    Label {
        visible: root.notice
        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        text: root.notice ? (root.message.sender ? root.message.sender + ": " : "") + qsTrId("clan.notice." + root.message.kind) : ""
        size: Theme.captionSize - 2
        color: Theme.mist
        verbatim: true
    }
    Plate {
        id: bubble
        visible: !root.notice
        anchors.left: root.message.mine ? undefined : parent.left
        anchors.right: root.message.mine ? parent.right : undefined
        width: root.width * 0.8
        height: words.implicitHeight + name.height + 36
        fill: root.message.mine ? Theme.ownPanel : Theme.panel
        radius: 24

        Label {
            id: name
            x: 24
            y: 10
            width: parent.width - 48
            text: root.message.sender
            size: Theme.captionSize - 4
            color: Theme.pale
            align: Text.AlignLeft
            verbatim: true
        }
        Label {
            id: words
            x: 24
            anchors.top: name.bottom
            width: parent.width - 48
            text: root.message.text
            size: Theme.captionSize + 2
            lines: 4
            align: Text.AlignLeft
            verbatim: true
        }
    }
}
