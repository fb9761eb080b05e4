import QtQuick
import Zidu.Platform

// An amount beside its picture, which jumps when the amount grows.
Item {
    id: root

    property real value
    // What the counter reads; the owner may write the value with its separators.
    property string text: value.toFixed(0)
    property string icon
    // Shows a plus, and makes the whole counter a control.
    property bool canAdd: false
    // Where icons that fly to the counter should land.
    readonly property Item landing: picture

    property real previous: 0

    signal addRequested

    implicitWidth: 270
    implicitHeight: 76
    onValueChanged: {
        if (visible && value > previous)
            jump.restart();
        previous = value;
    }

    Well { anchors { fill: parent; margins: 6; leftMargin: root.height / 3 } }
    Art {
        id: picture
        anchors.left: parent.left
        width: root.height
        height: root.height
        key: root.icon

        NumberAnimation on scale { id: jump; running: false; from: 1.25; to: 1; duration: 220 }
    }
    Label {
        anchors { fill: parent; leftMargin: root.height + 4; rightMargin: root.canAdd ? root.height : 24 }
        text: root.text
        size: root.height / 2
    }
    Button {
        objectName: root.objectName + ".add"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: root.canAdd
        width: root.height - 10
        height: root.height - 6
        tone: Theme.teal
        icon: "icons/plus"
        onClicked: root.addRequested()
    }
    TapArea {
        enabled: root.canAdd
        z: -1
        onTapped: root.addRequested()
    }
}
