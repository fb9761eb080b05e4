import QtQuick
import Zidu.Match
import Zidu.Platform

// The two ways to get one kind of booster, side by side.
Popup {
    id: root

    required property BeforeGameView offers
    required property string itemKey

    component Offer: Panel {
        property alias picture: art.key
        property alias amount: amountLabel.text
        property alias caption: captionLabel.text

        visible: amount !== ""
        width: 392
        height: 620
        rise: width / 3
        fill: Theme.tile
        rim: [Theme.sky, Theme.line]

        Art { anchors.centerIn: art; width: 360; height: 360; key: "ui/glow"; opacity: 0.45 }
        Art { id: art; anchors.horizontalCenter: parent.horizontalCenter; y: 76; width: 220; height: 220 }
        Heading { id: amountLabel; x: 24; y: 290; width: parent.width - 48; height: 90; size: 72 }
        Label {
            id: captionLabel
            x: 24
            y: 382
            width: parent.width - 48
            height: 90
            size: Theme.captionSize
            lines: 2
            color: Theme.mist
        }
    }
    component OfferButton: Button {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 26 }
        height: 116
        tone: Theme.teal
        tintIcon: false
        textSize: 48
    }

    category: "Popup"
    title: qsTrId("item." + itemKey)
    handlesBack: true
    onBackRequested: offers.Back()
    onShownChanged: offers.LookForAd()

    Label {
        width: root.contentWidth
        text: qsTrId("boosters.effect." + root.itemKey)
        size: 38
        lines: 2
        color: Theme.pale
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gutter

        Offer {
            picture: "items/" + root.itemKey
            amount: root.offers.currencyItemValue
            caption: qsTrId("boosters.buyNow")

            OfferButton {
                objectName: root.name + ".buy"
                icon: root.offers.currencyIcon
                text: root.offers.currencyValue
                onClicked: root.offers.onClickBuy()
            }
        }
        Offer {
            picture: "items/" + root.itemKey
            amount: root.offers.adItemValue
            caption: root.offers.adReady ? qsTrId("boosters.watchAd") : qsTrId("boosters.noAd")

            OfferButton {
                objectName: root.name + ".ad"
                available: root.offers.adReady
                icon: "icons/ad"
                text: qsTrId("boosters.free")
                onClicked: root.offers.ClickOnAd()
            }
        }
    }
}
