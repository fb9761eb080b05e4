import QtQuick
import Zidu.Platform

UiView {
    id: root

    signal settingsRequested

    category: "Bar"
    name: "TopBar"
    width: parent.width
    height: 186
    opacity: presence
    LayoutMirroring.enabled: Ui.rightToLeft
    LayoutMirroring.childrenInherit: true

    Plate {
        anchors { fill: parent; margins: -6; bottomMargin: 0 }
        fill: Theme.bar
        rim: Theme.gilt
        rimWidth: 5
    }

    Button {
        objectName: "TopBar.settings"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 94
        height: 96
        tone: Theme.blue
        icon: "icons/gear"
        onClicked: root.settingsRequested()
    }
}
