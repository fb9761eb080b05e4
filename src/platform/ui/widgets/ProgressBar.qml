import QtQuick
import Zidu.Platform

Well {
    id: root

    // From 0 to 1.
    property real value
    property Tone tone: Theme.gold

    implicitHeight: 36

    // Uncovers a fill of constant size, which is painted only once.
    Item {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 4 }
        width: filling.width * Math.max(0, Math.min(1, root.value))
        clip: true

        Plate {
            id: filling
            anchors.left: parent.left
            width: root.width - 8
            height: parent.height
            radius: height / 2
            fill: root.tone.face
            gloss: true
        }
    }
}
