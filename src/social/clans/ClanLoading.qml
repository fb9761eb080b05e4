import QtQuick
import Zidu.Platform

// The clans' loading view: a turning rosette over the page, which takes no taps meanwhile.
Item {
    id: root

    property bool shown

    anchors.fill: parent
    visible: shown
    z: 3

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }
    Art {
        anchors.centerIn: parent
        width: 160
        height: 160
        key: "ui/rosette"
        antialiasing: true
        NumberAnimation on rotation {
            running: root.visible
            from: 0
            to: 360
            duration: 1600
            loops: Animation.Infinite
        }
    }
}
