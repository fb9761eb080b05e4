import QtQuick
import Zidu.Economy
import Zidu.Platform

// What an item looks like, whatever its kind: the tag of its kind, and its picture, which is an
// emote's clip and a phrase's translation id. Nothing shows without a kind.
Loader {
    id: root

    property string kind
    property string picture
    // Over a plain picture, such as the size of a pack.
    property string badge
    property int textSize: 34

    sourceComponent: {
        switch (kind) {
        case "": return null;
        case "Emote": return emote;
        case "Chat": return phrase;
        case "Background": return table;
        case "Avatar":
        case "Frame": return portrait;
        default: return plain;
        }
    }

    Component {
        id: plain

        Art {
            key: root.picture

            Badge {
                anchors { right: undefined; horizontalCenter: parent.horizontalCenter; topMargin: -22 }
                fill: [Theme.night]
                rim: [Theme.saffron]
                visible: root.badge !== ""
                text: root.badge
            }
        }
    }
    // An avatar is tried on in the player's frame, and a frame around the player's avatar.
    Component {
        id: portrait

        OwnPortrait {
            triedAvatar: root.kind === "Avatar" ? root.picture : ""
            triedFrame: root.kind === "Frame" ? root.picture : ""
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
                picture: root.picture
                rim: [Theme.ink]
                rimWidth: 5
                shadow: 6
            }
        }
    }
    Component {
        id: emote

        Clip {
            key: root.picture
            onFinished: Stop()
        }
    }
    Component {
        id: phrase

        PhrasePlate {
            phrase: root.picture
            size: root.textSize
        }
    }
}
