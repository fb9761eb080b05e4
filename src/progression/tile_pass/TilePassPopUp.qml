import QtQuick
import Zidu.Platform

// A word on a reward, below its lane or above it. It opens and closes by its scale, from the edge
// that touches the lane.
Plate {
    id: root

    required property Item anchor
    property bool downward: false
    property alias text: label.text

    x: anchor.x + (anchor.width - width) / 2
    y: downward ? anchor.y + anchor.height - 16 : anchor.y - height + 16
    width: 420
    height: label.implicitHeight + 56
    scale: 0
    transformOrigin: downward ? Item.Top : Item.Bottom
    radius: 28
    fill: Theme.panel
    rim: Theme.gilt
    rimWidth: 5
    shadow: 8
    hairline: true

    Label {
        id: label
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 28 }
        lines: 3
        size: 32
    }
}
