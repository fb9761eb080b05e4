import QtQuick
import Zidu.Platform
import Zidu.Social

// One chat message: a player's words with their name, or a notice of the clan's own. A join
// request carries the leaders' answers until it is answered.
Item {
    id: root

    property var message

    readonly property bool notice: message.kind !== 0
    readonly property bool request: message.kind === 10

    signal acceptRequested
    signal denyRequested
    signal removeRequested
    // A tap on another's words, which opens their tooltip.
    signal tapped

    height: request ? 96 : notice ? 56 : bubble.height

    Label {
        visible: root.notice
        anchors { left: parent.left; right: root.request ? answers.left : parent.right; rightMargin: root.request ? 16 : 0 }
        anchors.verticalCenter: parent.verticalCenter
        text: root.notice ? (root.message.sender ? root.message.sender + " " : "") + qsTrId("clan.notice." + root.message.kind) : ""
        size: Theme.captionSize - 2
        color: Theme.mist
        verbatim: true
    }
    Row {
        id: answers
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: root.request
        spacing: 12
        Button {
            objectName: root.objectName + ".accept"
            width: 84
            height: 84
            tone: Theme.teal
            icon: "icons/check"
            available: root.message.answerable === true
            onClicked: if (available) root.acceptRequested()
        }
        Button {
            objectName: root.objectName + ".deny"
            width: 84
            height: 84
            tone: Theme.red
            icon: "icons/close"
            available: root.message.answerable === true
            onClicked: if (available) root.denyRequested()
        }
        // Once answered, the notice may go.
        Button {
            objectName: root.objectName + ".remove"
            visible: root.message.answerable !== true
            width: 84
            height: 84
            tone: Theme.blue
            icon: "icons/leave"
            onClicked: root.removeRequested()
        }
    }
    // The writer's avatar in its frame, on the bubble's own side.
    Portrait {
        id: portrait
        visible: !root.notice
        anchors.left: root.message.mine ? undefined : parent.left
        anchors.right: root.message.mine ? parent.right : undefined
        y: 2
        width: 92
        height: 92
        avatar: root.message.avatar || ""
        frame: root.message.frame || ""
    }
    Plate {
        id: bubble
        objectName: root.objectName + ".words"
        visible: !root.notice
        anchors.left: root.message.mine ? undefined : portrait.right
        anchors.right: root.message.mine ? portrait.left : undefined
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        width: root.width * 0.8 - 102
        height: (marked.visible ? marked.implicitHeight : words.implicitHeight) + name.height + (caught.visible ? caught.height : 0) + 36
        fill: root.message.mine ? Theme.ownPanel : Theme.panel
        radius: 24

        // Another's words open their writer's tooltip.
        TapArea {
            enabled: !root.message.mine
            onTapped: root.tapped()
        }

        Label {
            id: age
            anchors { right: parent.right; rightMargin: 24 }
            y: 10
            text: root.message.age || ""
            size: Theme.captionSize - 6
            color: Theme.mist
        }
        // Anchored, so that a mirrored bubble puts the name on the words' side too.
        Label {
            id: name
            anchors { left: parent.left; leftMargin: 24; right: age.left; rightMargin: 24 }
            y: 10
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
            visible: !marked.visible
            text: root.message.text
            size: Theme.captionSize + 2
            lines: 4
            align: Text.AlignLeft
            verbatim: true
        }
        // The same words when the filter caught some of them, which show in bold.
        MarkedText {
            id: marked
            objectName: root.objectName + ".marked"
            x: 24
            anchors.top: name.bottom
            width: parent.width - 48
            visible: (root.message.markup || "") !== ""
            markup: root.message.markup || ""
            size: Theme.captionSize + 2
            lines: 4
        }
        // The player's own words that others will not see.
        Label {
            id: caught
            x: 24
            anchors.top: marked.visible ? marked.bottom : words.bottom
            visible: root.message.badWord === true
            width: parent.width - 48
            text: qsTrId("clan.badWordNotice")
            size: Theme.captionSize - 6
            color: Theme.saffron
            align: Text.AlignLeft
        }
    }
}
