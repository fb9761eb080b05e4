import QtQuick
import Zidu.Match
import Zidu.Platform

// A map in its arch: picture, name and target. Its children stand below them.
MapView {
    id: root

    default property alias details: column.data
    property bool highlighted: selected
    property int nameSize: 38

    signal tapped

    objectName: "Map." + mapId
    scale: area.containsPress ? 0.97 : 1

    Panel {
        anchors.fill: parent
        rise: root.width / 3
        fill: root.selected ? Theme.ownPanel : Theme.tile
        rim: root.highlighted ? Theme.gilt : [Theme.sky, Theme.line]
        rimWidth: root.selected ? 8 : 5
    }
    Plate {
        x: 20
        y: 24
        width: root.width - 2 * x
        height: column.y - y - 12
        rise: width / 3
        radius: 16
        picture: "maps/" + root.mapId
        fill: [Theme.night]
        rim: [Theme.ink]
        rimWidth: 5
    }
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }

        Label {
            width: parent.width
            text: qsTrId("map." + root.mapId)
            size: root.nameSize
        }
        Label {
            width: parent.width
            height: 50
            text: qsTrId("maps.target").arg(root.rounds)
            size: Theme.captionSize
            color: root.selected ? Theme.pale : Theme.mist
        }
    }
    Plate {
        anchors { right: parent.right; rightMargin: 6 }
        y: root.width * 0.14
        visible: root.selected
        width: 68
        height: 68
        radius: 34
        fill: Theme.gold.face
        rim: [Theme.ink]
        rimWidth: 5

        Art {
            anchors { fill: parent; margins: 14 }
            key: "icons/check"
            tint: Theme.gold.label
        }
    }
    TapArea {
        id: area
        cue: Ui.NoCue
        onTapped: root.tapped()
    }
}
