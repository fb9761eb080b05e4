import QtQuick
import Zidu.Economy
import Zidu.Platform

// What an offer looks like, whatever its kind.
Loader {
    id: root

    required property ShopItemDetails offer
    property int textSize: 34

    sourceComponent: {
        switch (offer.kind) {
        case "": return null;
        case "Emote": return emote;
        case "Chat": return phrase;
        case "Background": return table;
        case "Avatar":
        case "Frame": return portrait;
        default: return picture;
        }
    }

    Component {
        id: picture

        Art {
            key: root.offer.shopIcon

            Badge {
                anchors { right: undefined; horizontalCenter: parent.horizontalCenter; topMargin: -22 }
                fill: [Theme.night]
                rim: [Theme.saffron]
                visible: root.offer.quantity > 0 || root.offer.hours > 0
                text: root.offer.quantity > 0 ? qsTrId("shop.pack").arg(root.offer.quantity) : qsTrId("shop.hours").arg(root.offer.hours)
            }
        }
    }
    // An avatar is tried on in the player's frame, and a frame around the player's avatar.
    Component {
        id: portrait

        OwnPortrait {
            triedAvatar: root.offer.kind === "Avatar" ? root.offer.shopIcon : ""
            triedFrame: root.offer.kind === "Frame" ? root.offer.shopIcon : ""
        }
    }
    Component {
        id: table

        Item {
            Plate {
                anchors.centerIn: parent
                width: parent.height * 0.8
                height: parent.height * 0.94
                radius: width / 8
                picture: root.offer.shopIcon
                rim: [Theme.ink]
                rimWidth: 5
                shadow: 6
            }
        }
    }
    Component {
        id: emote

        Clip {
            key: root.offer.shopIcon
            onFinished: Stop()
        }
    }
    Component {
        id: phrase

        PhrasePlate {
            phrase: root.offer.chatLocalizationKey
            size: root.textSize
        }
    }
}
