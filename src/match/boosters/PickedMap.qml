import QtQuick
import Zidu.Match
import Zidu.Platform

// An online map on one wide strip.
MapView {
    id: root

    height: 330

    Panel { anchors.fill: parent }
    Plate {
        id: view
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 26 }
        width: 420
        radius: 20
        picture: "maps/" + root.mapId
        fill: [Theme.night]
        rim: [Theme.ink]
        rimWidth: 5
    }
    Column {
        anchors { left: view.right; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.margins: Theme.margin

        Label {
            width: parent.width
            text: qsTrId("map." + root.mapId)
            size: 54
        }
        Label {
            width: parent.width
            height: 56
            text: qsTrId("maps.target").arg(root.rounds)
            size: Theme.captionSize
            color: Theme.mist
        }
        CoinAmount { width: parent.width; caption: qsTrId("maps.entry"); amount: root.priceText }
        CoinAmount { width: parent.width; caption: qsTrId("maps.prize"); amount: root.rewardText; color: Theme.saffron }
    }
}
