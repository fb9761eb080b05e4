import QtQuick
import Zidu.Platform

// One screen's place on the TabBar. Bind `selected` to that screen's `shown`.
Item {
    id: root

    property string icon
    property real iconScale: 1
    property string text
    property bool selected

    signal chosen

    width: 270 // four to the bar
    height: Theme.tabBarHeight

    Panel {
        anchors { fill: parent; leftMargin: 26; rightMargin: 26; topMargin: -52; bottomMargin: -20 }
        visible: root.selected
        fill: ["#3F78F0", Theme.lapis]
        radius: 0
        rise: 88
        shadow: 0
    }
    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.selected ? 48 : 66) - height / 2
        width: 120 * root.iconScale
        height: width
        key: root.icon
        scale: root.selected ? 1 : 0.8
    }
    Label {
        anchors { left: parent.left; right: parent.right; margins: 40 }
        y: 110
        text: root.text
        size: root.selected ? 38 : 34
        color: root.selected ? Theme.pale : Theme.mist
    }
    TapArea {
        enabled: !root.selected
        cue: Ui.TabCue
        onTapped: root.chosen()
    }
}
