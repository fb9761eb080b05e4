import QtQuick
import Zidu.Match
import Zidu.Platform

// What the screens of the map choice share: a title, the way back, and their maps from the first showing on.
Page {
    id: root

    property string title
    property alias online: list.online
    property bool seen: false
    readonly property var mapIds: seen ? list.mapIds : []
    readonly property real contentTop: Theme.topBarHeight + 170

    category: "Landing"
    onShownChanged: seen = true

    MapListView { id: list }
    Button {
        objectName: root.name + ".back"
        anchors { left: parent.left; leftMargin: Theme.margin }
        y: Theme.topBarHeight + 36
        tone: Theme.blue
        icon: "icons/back"
        transform: Scale { origin.x: 50; xScale: Ui.rightToLeft ? -1 : 1 }
        onClicked: Ui.Back()
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + 36
        width: 740
        height: 100
        text: root.title
    }
}
