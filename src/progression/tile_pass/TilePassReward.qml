import QtQuick
import Zidu.Platform

// One lane's reward on a tile, with its claim button or its claimed mark.
Item {
    id: root

    property string icon
    property var amount: 0
    property bool box: false
    property bool locked: false
    property bool claimable: false
    property bool claimed: false

    signal claim
    signal lockedTapped

    Art {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        width: 110
        height: 110
        key: root.box ? "icons/gift" : root.icon
        opacity: root.claimed ? 0.5 : 1
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom }
        visible: !root.box && !root.claimable
        text: root.amount
        size: 36
    }
    Art {
        anchors { right: picture.right; bottom: picture.bottom }
        width: 56
        height: 56
        visible: root.claimed || root.locked
        key: root.claimed ? "icons/check" : "icons/lock"
    }
    TapArea {
        anchors.fill: picture
        enabled: root.locked
        onTapped: root.lockedTapped()
    }
    Button {
        objectName: root.objectName + ".claim"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 220
        height: 64
        visible: root.claimable
        tone: Theme.teal
        text: qsTrId("tilePass.claim")
        onClicked: root.claim()
    }
}
