import QtQuick
import Zidu.Platform

// A sum of coins, or of what `icon` shows, in a well, after its caption when it has one.
Item {
    id: root

    property string caption
    property string amount
    property color color: Theme.ivory
    property string icon: "icons/coin"

    height: 70

    Well { anchors { fill: parent; topMargin: 4; bottomMargin: 4 } }
    Label {
        anchors { left: parent.left; leftMargin: 26; verticalCenter: parent.verticalCenter }
        text: root.caption
        size: Theme.captionSize
        color: Theme.mist
    }
    Row {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 10

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.amount
            size: 38
            color: root.color
        }
        Art {
            width: 54
            height: 54
            key: root.icon
        }
    }
}
