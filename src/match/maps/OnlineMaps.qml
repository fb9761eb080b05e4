import QtQuick
import Zidu.Match
import Zidu.Platform

MapsPage {
    id: root

    name: "OnlineMaps"
    title: qsTrId("maps.online.title")
    online: true

    SelectMap { id: choice }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.contentTop
        columns: 2
        spacing: Theme.gutter

        Repeater {
            model: root.mapIds

            MapCard {
                id: card

                required property int modelData

                mapId: modelData
                width: comingSoon.width
                height: comingSoon.height
                nameSize: 48
                highlighted: true
                onTapped: choice.ONClick(mapId)

                CoinAmount {
                    width: parent.width
                    caption: qsTrId("maps.entry")
                    amount: card.priceText
                }
                CoinAmount {
                    width: parent.width
                    caption: qsTrId("maps.prize")
                    amount: card.rewardText
                    color: Theme.saffron
                }
                CoinAmount {
                    objectName: "Map." + card.mapId + ".tilePass"
                    width: parent.width
                    caption: qsTrId("maps.tilePass")
                    amount: card.tilePassReward
                    icon: "icons/fuel"
                }
            }
        }
        Panel {
            id: comingSoon
            objectName: "Map.comingSoon"
            width: 492
            height: 746
            rise: width / 3
            fill: Theme.premiumPanel
            rim: ["#B79BFF", Theme.violet]

            Art {
                anchors.centerIn: lock
                width: 440
                height: 440
                key: "ui/glow"
                opacity: 0.5
            }
            Art {
                id: lock
                anchors.horizontalCenter: parent.horizontalCenter
                y: 230
                width: 190
                height: 190
                key: "icons/lock"
                tint: Theme.pale
            }
            Label {
                anchors { left: parent.left; right: parent.right; margins: Theme.margin }
                y: 500
                text: qsTrId("comingSoon.title")
                size: 48
            }
            TapArea {
                cue: Ui.NoCue
                onTapped: choice.ONClickShowComingSoon()
            }
        }
    }
}
