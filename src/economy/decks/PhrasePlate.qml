import QtQuick
import Zidu.Platform

// A phrase on paper, by its translation id.
Plate {
    id: root

    property string phrase
    property alias size: label.size

    fill: Theme.paper
    radius: 26
    shadow: 5

    Label {
        id: label
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        text: root.phrase ? qsTrId(root.phrase) : ""
        lines: 2
        color: Theme.night
    }
}
