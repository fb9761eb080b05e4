import QtQuick
import Zidu.Platform

// One of a few labels, stepped through by two arrows; an arrow at its end greys out.
Plate {
    id: root

    property var choices: []
    property int index: 0
    readonly property string chosen: choices.length > 0 ? choices[index] : ""
    property string caption

    implicitHeight: 112
    fill: Theme.tile
    radius: 28

    Label {
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        width: parent.width * 0.36
        text: root.caption
        size: Theme.captionSize + 4
        color: Theme.mist
        align: Text.AlignLeft
    }
    Button {
        id: previous
        objectName: root.objectName + ".previous"
        anchors { right: shown.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 84
        height: 84
        tone: Theme.blue
        icon: "icons/back"
        // Arrows point the way the choices run, which Persian turns round.
        transform: Scale { origin.x: 42; xScale: Ui.rightToLeft ? -1 : 1 }
        available: root.index > 0
        onClicked: if (available) root.index = Math.max(root.index - 1, 0)
    }
    Label {
        id: shown
        objectName: root.objectName + ".chosen"
        anchors { right: next.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: parent.width * 0.3
        text: root.chosen
        size: Theme.captionSize + 6
        color: Theme.pale
    }
    Button {
        id: next
        objectName: root.objectName + ".next"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 84
        height: 84
        tone: Theme.blue
        icon: "icons/back"
        // The same arrow, mirrored to point the other way; its lip stays beneath.
        transform: Scale { origin.x: 42; xScale: Ui.rightToLeft ? 1 : -1 }
        available: root.index < root.choices.length - 1
        onClicked: if (available) root.index = Math.min(root.index + 1, root.choices.length - 1)
    }
}
