import QtQuick
import Zidu.Platform

Panel {
    id: root

    property alias icon: picture.key
    property string amount
    property alias caption: caption.text

    width: 320
    height: 290
    rise: 84
    fill: Theme.tile

    Art { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 42; width: 120; height: 120 }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 196 }
        width: parent.width - 40
        text: root.amount
        size: 62
        fill: [root.amount.startsWith("-") ? Theme.rose : Theme.ivory]
    }
    Label { id: caption; y: 230; width: parent.width; size: Theme.captionSize; color: Theme.mist }
}
