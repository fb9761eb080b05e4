import Zidu.Economy
import Zidu.Platform

// The look of a reward panel's row. It is out of sight until `show` plays.
Panel {
    id: root

    property alias image: picture.picture
    property alias kind: picture.kind
    property alias text: amount.text
    readonly property FeedbackPlayer show: FeedbackPlayer {
        ScaleStep { target: root; from: 0; to: 1; duration: 0.3; ease: TweenStep.OutBack }
    }

    anchors.fill: parent
    rise: width / 4
    fill: Theme.tile
    scale: 0

    Art {
        anchors.centerIn: picture
        width: 300
        height: 300
        key: "ui/glow"
        opacity: 0.5
    }
    // Every kind fills the same square around the centre of the glow, so that the tiles read as one
    // set: a portrait's art leaves room for the frame's ornaments, and a phrase takes the width.
    ItemArt {
        id: picture

        readonly property bool phrase: kind === "Chat"
        readonly property int side: kind === "Avatar" || kind === "Frame" ? 212 : 180

        anchors.horizontalCenter: parent.horizontalCenter
        y: 164 - height / 2
        width: phrase ? parent.width - 48 : side
        height: phrase ? 120 : side
        textSize: 30
    }
    Heading {
        id: amount
        x: 24
        y: 266
        width: parent.width - 48
        fill: [Theme.ivory]
    }
}
