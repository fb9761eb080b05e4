import QtQuick
import Zidu.Platform
import Zidu.Progression

// Offered a second after a season has ended.
Popup {
    id: root

    category: "Popup"
    name: "TilePassLastChance"
    title: qsTrId("tilePass.lastChance")

    TilePassLastChanceView { id: offer }

    Label {
        width: root.contentWidth
        text: qsTrId("tilePass.lastChanceText")
        lines: 3
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gutter

        Repeater {
            model: offer.payouts

            Column {
                id: payout

                required property var modelData

                spacing: 8

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140
                    height: 140
                    key: payout.modelData.icon
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: payout.modelData.text
                    size: 48
                }
            }
        }
    }
    Button {
        objectName: "TilePassLastChance.buy"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 720
        text: offer.price !== "" ? qsTrId("shop.buyFor").arg(qsTrId("store.price.rial").arg(offer.price)) : qsTrId("tilePass.buy")
        onClicked: {
            offer.Buy();
            root.Hide();
        }
    }
}
