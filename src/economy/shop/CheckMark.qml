import QtQuick
import Zidu.Platform

Plate {
    width: 60
    height: width
    radius: width / 2
    fill: Theme.gold.face
    rim: [Theme.ink]
    rimWidth: 4

    Art {
        anchors { fill: parent; margins: parent.width / 5 }
        key: "icons/check"
        tint: Theme.gold.label
    }
}
