import QtQuick
import Zidu.Platform

// The bar at the foot of the menus. Its children are MenuTabs.
UiView {
    id: root

    default property alias tabs: row.data

    objectName: name
    category: "Bar"
    name: "TabBar"
    y: parent.height - height
    width: parent.width
    height: Theme.tabBarHeight
    opacity: presence
    LayoutMirroring.enabled: Ui.rightToLeft
    LayoutMirroring.childrenInherit: true

    MouseArea { anchors.fill: parent }
    Plate {
        anchors { fill: parent; margins: -6; topMargin: 0 }
        fill: [Theme.bar[1], Theme.bar[0]]
        rim: [Theme.gilt[2]]
        rimWidth: 5
    }
    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height
    }
}
