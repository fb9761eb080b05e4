import QtQuick
import Zidu.Economy
import Zidu.Platform

Popup {
    id: root

    readonly property bool bought: view.progress === BuyItemView.Bought
    readonly property bool booster: details.kind === "Booster"
    readonly property bool phrase: details.kind === "Chat"
    readonly property var captions: ({
        BackCard: qsTrId("shop.kind.backCard"),
        Avatar: qsTrId("shop.kind.avatar"),
        Frame: qsTrId("shop.kind.frame"),
        Background: qsTrId("shop.kind.background"),
        Booster: qsTrId("shop.kind.booster"),
        Emote: qsTrId("shop.kind.emote"),
        Chat: qsTrId("shop.kind.chat")
    })

    signal buyRequested

    category: "Popup"
    name: "BuyItem"
    title: captions[details.kind] ?? ""

    BuyItemView { id: view }
    ShopItemDetails { id: details; itemKey: view.itemKey }

    Item {
        width: root.contentWidth
        height: root.phrase ? 300 : 480

        Art {
            anchors.centerIn: parent
            width: parent.height + 120
            height: width
            key: root.bought ? "ui/rays" : "ui/glow"
            opacity: 0.6
        }
        ItemPreview {
            anchors.centerIn: parent
            width: root.phrase ? 640 : 420
            height: root.phrase ? 200 : 420
            // Made anew at each showing, so that an emote plays again.
            active: root.visible
            offer: details
            textSize: 48
            scale: view.pulse
        }
    }
    Label {
        width: root.contentWidth
        visible: !root.phrase
        text: details.displayName ? qsTrId(details.displayName) : ""
        size: 56
    }
    Label {
        objectName: "BuyItem.message"
        width: root.contentWidth
        height: 2 * lineHeight
        text: view.progress === BuyItemView.Refused ? qsTrId("shop.refused")
            : root.bought ? (root.booster ? qsTrId("shop.bought.booster") : qsTrId("shop.bought.item"))
            : details.hours > 0 ? qsTrId("shop.about.timed").arg(details.hours)
            : root.booster ? qsTrId("shop.about.counted").arg(details.quantity)
            : qsTrId("shop.about.item")
        size: 36
        lines: 2
        color: view.progress === BuyItemView.Refused ? Theme.rose : root.bought ? Theme.turquoise : Theme.mist
    }
    // Keeps its height when the buy button gives way to the one that closes the popup.
    Item {
        width: root.contentWidth
        height: buy.height

        Button {
            id: buy
            objectName: "BuyItem.buy"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.booster || !root.bought
            available: !root.bought
            tone: Theme.teal
            icon: details.currencyIcon
            iconSize: 84
            tintIcon: false
            text: qsTrId("shop.buyFor").arg(details.price)
            onClicked: root.buyRequested()
        }
        Button {
            objectName: "BuyItem.done"
            anchors.centerIn: parent
            visible: !buy.visible
            enabled: !view.celebrating
            width: 120
            height: 120
            radius: 60
            icon: "icons/check"
            onClicked: root.dismiss()
        }
    }
}
