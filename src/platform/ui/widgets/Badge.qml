import Zidu.Platform

// Calls attention to its parent, from the parent's upper corner.
Plate {
    property alias text: label.text

    anchors { right: parent.right; top: parent.top; margins: -height / 4 }
    width: Math.max(height, label.implicitWidth + 24)
    height: 56
    radius: height / 2
    fill: Theme.red.face
    rim: [Theme.ivory]
    rimWidth: 4
    shadow: 4

    Label {
        id: label
        anchors.centerIn: parent
        text: "!"
        size: 32
    }
}
