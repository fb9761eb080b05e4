import QtQuick
import Zidu.Platform

// A row of choices. A tap only asks for one; whoever owns the choice binds `current`. The tab at
// index 2 of "Shop.tabs" is named "Shop.tabs.2".
Well {
    id: root

    property var titles: []
    // Optional: the keys of pictures to stand above the titles.
    property var icons: []
    property int current: 0
    property int textSize: 38
    readonly property real tabWidth: (width - 16) / Math.max(1, titles.length)

    signal chosen(int index)

    implicitHeight: 104

    Row {
        anchors { fill: parent; margins: 8 }

        Repeater {
            model: root.titles.length

            Item {
                id: tab

                required property int index
                readonly property bool selected: index === root.current

                objectName: root.objectName + "." + index
                width: root.tabWidth
                height: root.height - 16

                Rectangle {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    visible: tab.index > 0 && !tab.selected && tab.index !== root.current + 1
                    width: 3
                    height: parent.height / 2
                    color: Theme.line
                }
                Plate {
                    anchors.fill: parent
                    visible: tab.selected
                    fill: Theme.gold.face
                    radius: root.radius - 8
                    gloss: true
                }
                Art {
                    id: icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    width: height
                    height: key ? parent.height * 0.62 : 0
                    key: root.icons[tab.index] ?? ""
                }
                Label {
                    anchors { fill: parent; leftMargin: icon.key ? 4 : 12; rightMargin: anchors.leftMargin; topMargin: icon.height }
                    text: root.titles[tab.index] ?? ""
                    size: root.textSize
                    color: tab.selected ? Theme.gold.label : Theme.mist
                }
                TapArea {
                    cue: Ui.TabCue
                    onTapped: root.chosen(tab.index)
                }
            }
        }
    }
}
