import QtQuick
import Zidu.Platform
import Zidu.Table

// A speech bubble. The item's origin is the tip of its tail, out of which it grows.
ChatView {
    id: root

    // From the centre of the seat's portrait.
    property point tip
    property bool leftward
    // How far the body reaches behind the tip.
    property real reach: 60
    property real maxWidth: 410

    objectName: "Chat" + slot
    x: seat ? seat.x + tip.x : 0
    y: seat ? seat.y + tip.y : 0

    feel: FeedbackPlayer {
        ScaleStep { target: bubble; from: 0.2; to: 1; duration: 0.28; ease: TweenStep.OutBack }
        FadeStep { target: bubble; from: 0; to: 1; duration: 0.12 }
        HoldStep { duration: 2.6 }
        FadeStep { target: bubble; from: 1; to: 0; duration: 0.25 }
    }

    Item {
        id: bubble
        objectName: root.objectName + ".bubble"
        visible: root.feel.playing

        Plate {
            id: body
            x: root.leftward ? Math.min(root.reach, width / 2) - width : -Math.min(root.reach, width / 2)
            y: -height - 30
            width: root.emote ? 196 : Math.max(196, words.width + 52)
            height: root.emote ? 184 : words.height + 36
            radius: 36
            fill: [Theme.ivory]
            rim: [Theme.ink]
            rimWidth: 5
            shadow: 8

            Label {
                id: words
                anchors.centerIn: parent
                width: Math.min(implicitWidth + 8, root.maxWidth - 52)
                text: root.phrase ? qsTrId(root.phrase) : ""
                size: text.length > 26 ? 32 : 38
                lines: 4
                color: Theme.night
            }
            Clip { anchors.centerIn: parent; width: 180; height: 180; key: root.emote; loop: true }
        }
        Art {
            x: root.leftward ? -width : 0
            y: -37
            width: 70
            height: 40
            key: root.leftward ? "chat/tail_right" : "chat/tail_left"
        }
    }
}
