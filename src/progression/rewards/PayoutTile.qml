import QtQuick
import Zidu.Platform

// The look of a reward panel's row. It is out of sight until `show` plays.
Panel {
    id: root

    property alias image: picture.key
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
    Art {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 74
        width: 180
        height: 180
    }
    Heading {
        id: amount
        x: 24
        y: 266
        width: parent.width - 48
        fill: [Theme.ivory]
    }
}
