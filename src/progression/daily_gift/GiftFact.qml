import QtQuick
import Zidu.Platform

Well {
    id: root

    property alias caption: caption.text
    property alias icon: picture.key
    property alias text: value.text

    height: 124

    Label {
        id: caption
        x: 14
        y: 10
        width: parent.width - 28
        size: 27
        color: Theme.mist
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        spacing: 10

        Art {
            id: picture
            width: 50
            height: 50
        }
        Label {
            id: value
            width: Math.min(implicitWidth, root.width - 96)
            size: 36
        }
    }
}
