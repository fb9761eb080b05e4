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
                anchors { top: undefined; bottom: parent.bottom; margins: 0 }
                visible: root.offer.quantity > 0 || root.offer.hours > 0
                text: root.offer.quantity > 0 ? "×" + root.offer.quantity : qsTrId("shop.hours").arg(root.offer.hours)
            }
        }
    }
    // An avatar is tried on in the player's frame, and a frame around the player's avatar.
    Component {
        id: portrait

        OwnPortrait {
            avatar: root.offer.kind === "Avatar" ? root.offer.shopIcon : ""
            frame: root.offer.kind === "Frame" ? root.offer.shopIcon : ""
        }
    }
    Component {
        id: table

        Item {
            Plate {
                anchors.centerIn: parent
                width: parent.height * 0.8
                height: parent.height * 0.92
                radius: width / 6
                picture: root.offer.shopIcon
                rim: Theme.gilt
                rimWidth: 6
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
