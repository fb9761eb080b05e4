import QtQuick
import Zidu.Match
import Zidu.Platform

MapsPage {
    id: root

    signal botLevelChosen(int level)
    signal playRequested

    name: "OfflineMaps"
    title: qsTrId("maps.offline.title")

    SelectMap { id: choice }
    BotLevelView { id: bots }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.contentTop
        columns: 3
        spacing: Theme.gutter

        Repeater {
            model: root.mapIds

            MapCard {
                required property int modelData

                mapId: modelData
                width: 320
                height: 520
                onTapped: choice.ONClick(mapId)
            }
        }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: levels.top; bottomMargin: 12 }
        text: qsTrId("maps.botLevel")
        color: Theme.pale
    }
    Tabs {
        id: levels
        objectName: "OfflineMaps.botLevel"
        anchors { left: parent.left; right: parent.right; bottom: play.top; margins: Theme.margin }
        titles: [qsTrId("maps.botLevel.1"), qsTrId("maps.botLevel.2"), qsTrId("maps.botLevel.3")]
        current: bots.level - 1
        onChosen: index => root.botLevelChosen(index + 1)
    }
    Button {
        id: play
        objectName: "OfflineMaps.play"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: 60
        height: 180
        text: qsTrId("maps.play")
        textSize: 80
        onClicked: root.playRequested()
    }
}
