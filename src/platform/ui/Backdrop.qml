import QtQuick
import Zidu.Platform

// The tiled wall around the stage's frame, in a window of another shape.
Item {
    id: root

    readonly property size frame: Qt.size(1080, 1920)
    property bool dimmed

    z: -1
    transformOrigin: Item.TopLeft
    visible: width > frame.width + 4 || height > frame.height + 4

    Art {
        anchors.fill: parent
        key: "ui/ground"
        fit: Art.Cover
        tint: "#98070D2B"
    }
    Repeater {
        model: [-1, 1]

        Art {
            required property int modelData
            readonly property bool upright: root.width > root.frame.width + 4
            readonly property real offset: modelData * (height + (upright ? root.frame.width : root.frame.height)) / 2

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: upright ? offset : 0
            anchors.verticalCenterOffset: upright ? 0 : offset
            width: upright ? root.frame.height : root.frame.width
            height: width * 32 / 1080
            rotation: upright ? 90 : 0
            key: "ui/frieze"
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.dimmed ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
