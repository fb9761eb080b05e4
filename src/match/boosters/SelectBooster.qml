import QtQuick
import Zidu.Match
import Zidu.Platform
import Zidu.Shell

// The last step before matchmaking: the map that was picked, and the boosters to take into it.
MapsPage {
    id: root

    // The map that was picked.
    property int mapId

    signal xpToggled
    signal trophyToggled
    signal playRequested

    name: "SelectBooster"
    title: qsTrId("boosters.title")

    Loader {
        anchors { fill: parent; margins: Theme.margin; topMargin: root.contentTop; bottomMargin: 60 }
        active: root.seen

        sourceComponent: Item {
            PickedMap { id: map; width: parent.width; mapId: root.mapId }
            Label {
                id: hint
                anchors.top: map.bottom
                width: parent.width
                height: 130
                text: qsTrId("boosters.hint")
                size: 38
                color: Theme.pale
            }
            BoosterTile {
                objectName: "Booster.xp"
                anchors { left: parent.left; top: hint.bottom }
                itemKey: "booster_Xp"
                onToggled: root.xpToggled()
                onBuyRequested: Signals.Send(Signals.ShowBeforeGameXp)
            }
            BoosterTile {
                objectName: "Booster.trophy"
                anchors { right: parent.right; top: hint.bottom }
                itemKey: "booster_Trophy"
                onToggled: root.trophyToggled()
                onBuyRequested: Signals.Send(Signals.ShowBeforeGameTrophy)
            }
            Button {
                objectName: "SelectBooster.play"
                anchors.bottom: parent.bottom
                width: parent.width
                height: 180
                icon: "icons/globe"
                text: qsTrId("boosters.play")
                textSize: 76
                onClicked: root.playRequested()
            }
        }
    }
}
