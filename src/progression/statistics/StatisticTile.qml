import QtQuick
import Zidu.Platform

Panel {
    property alias icon: picture.key
    property alias value: number.text
    property alias caption: caption.text

    height: 350
    rise: 90
    fill: Theme.tile
    rimWidth: 4
    shadow: 6

    Art {
        anchors.centerIn: picture
        width: 250
        height: 250
        key: "ui/glow"
        opacity: 0.45
    }
    Art {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: 124
        height: 124
    }
    Heading {
        id: number
        y: 180
        width: parent.width
        fill: [Theme.ivory]
    }
    Label {
        id: caption
        x: 24
        y: 274
        width: parent.width - 48
        size: 34
        color: Theme.mist
    }
}
