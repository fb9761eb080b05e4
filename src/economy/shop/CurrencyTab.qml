import QtQuick
import Zidu.Economy
import Zidu.Platform
import Zidu.Shell

// The packs of the device's store: six of coins, then six of gems.
Item {
    id: root

    objectName: "Shop.currency"

    ShopCurrencyView { id: money }

    Panel {
        id: note
        x: Theme.margin
        y: 12
        width: root.width - 2 * x
        height: 150
        shadow: 6

        Art {
            id: mark
            anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 72
            height: 72
            key: "icons/info"
            tint: Theme.saffron
        }
        Label {
            anchors { left: mark.right; right: parent.right; margins: Theme.gutter; verticalCenter: parent.verticalCenter }
            text: !money.storeAvailable ? qsTrId("shop.packs.closed") : money.inIran ? qsTrId("shop.packs.toman") : qsTrId("shop.packs.dollar")
            size: 32
            lines: 2
            align: Text.AlignLeft
        }
    }
    TileGrid {
        id: grid
        anchors.topMargin: note.y + note.height + 12
        cellHeight: 450
        model: 12
        delegate: Item {
            id: tile

            required property int index
            readonly property string currency: index < 6 ? "coin" : "gem"
            readonly property int step: index % 6 + 1

            objectName: "Shop." + pack.transactionKey
            width: grid.cellWidth
            height: grid.cellHeight

            ShopInAppPurchase {
                id: pack
                transactionKey: tile.currency + tile.step
                onPurchaseFailure: Signals.Send(Signals.ShowPackNotBought)
            }
            TileArch { premium: tile.currency === "gem" }
            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                width: 220
                height: 190
                key: "shop/" + tile.currency + "s_" + tile.step
            }
            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 232
                width: 270
                text: pack.payout
                size: 48
            }
            Label {
                objectName: "Shop." + pack.transactionKey + ".price"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 296
                width: 290
                visible: pack.rialPrice !== ""
                text: qsTrId("store.price.rial").arg(pack.rialPrice)
                size: 32
                color: Theme.saffron
            }
            Button {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
                width: 272
                height: 76
                tone: money.storeAvailable ? Theme.teal : Theme.grey
                text: money.storeAvailable ? qsTrId("shop.buy") : qsTrId("shop.unavailable")
                onClicked: pack.Purchase()
            }
            TapArea {
                z: -1
                onTapped: pack.Purchase()
            }
        }
    }
}
