import QtQuick
import Zidu.Platform
import Zidu.Progression

// The sale of the paid passes. Super VIP stays on sale after VIP.
Popup {
    id: root

    category: "Popup"
    name: "TilePassVIPShop"
    title: qsTrId("tilePass.vip")

    TilePassView { id: pass }

    Label {
        width: root.contentWidth
        text: qsTrId("tilePass.vipText")
        lines: 3
    }
    Repeater {
        model: [
            { key: "vip", tone: Theme.purple, text: qsTrId("tilePass.buyVip"), price: pass.vipPrice,
              picture: pass.vipPicture, available: !pass.vip && !pass.superVip },
            { key: "superVip", tone: Theme.gold, text: qsTrId("tilePass.buySuperVip"), price: pass.superVipPrice,
              picture: pass.superVipPicture, available: !pass.superVip }
        ]

        Column {
            id: offer

            required property var modelData

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Button {
                objectName: "TilePassVIPShop." + offer.modelData.key
                anchors.horizontalCenter: parent.horizontalCenter
                width: 620
                tone: offer.modelData.tone
                available: offer.modelData.available
                text: offer.modelData.text
                icon: offer.modelData.picture
                tintIcon: false
                onClicked: {
                    if (!available)
                        return;
                    if (offer.modelData.key === "vip")
                        pass.BuyVip();
                    else
                        pass.BuySuperVip();
                    root.Hide();
                }
            }
            Label {
                objectName: "TilePassVIPShop." + offer.modelData.key + ".price"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: offer.modelData.price !== ""
                text: qsTrId("store.price.rial").arg(offer.modelData.price)
                size: 40
                color: Theme.saffron
            }
        }
    }
}
