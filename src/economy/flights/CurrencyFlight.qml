import QtQuick
import Zidu.Economy
import Zidu.Platform
import Zidu.Shell

// A ring of one currency's icons that bursts out, and streams to `destination`. Built by its host,
// which the world asks for it.
CoinMover {
    id: root

    required property Item destination
    readonly property int icons: 9

    x: parent.width / 2
    y: parent.height / 2
    visible: flying

    Repeater {
        model: root.icons

        Art {
            id: icon

            required property int index
            readonly property real angle: index * 2.4
            readonly property real reach: 70 + 12 * index

            x: Math.cos(angle) * reach - width / 2
            y: Math.sin(angle) * reach - height / 2
            width: 96
            height: 96
            key: "icons/" + root.currencyName

            FeedbackPlayer {
                FadeStep { target: icon; to: 1; duration: 0 }
                ScaleStep { target: icon; from: 0; to: 1; duration: 0.22 + 0.02 * icon.index; ease: TweenStep.OutBack }
                HoldStep { duration: 0.05 + 0.05 * icon.index }
                MoveStep {
                    target: icon
                    destination: root.destination
                    bend: Qt.point(Math.cos(icon.angle) * 160, 60)
                    duration: 0.5
                    ease: TweenStep.InQuad
                }
                ScaleStep { target: icon; to: 0.7; duration: 0.5 }
                HoldStep {}
                FadeStep { target: icon; to: 0; duration: 0 }
            }
        }
    }

    Heading {
        id: caption
        x: -width / 2
        text: root.currencyText
        size: 84

        FeedbackPlayer {
            PlaySoundStep { audioName: "small_reward" }
            FadeStep { target: caption; from: 0; to: 1; duration: 0.15 }
            TweenStep { target: caption; member: "y"; from: -40; to: -200; duration: 1.4 }
            FadeStep { target: caption; to: 0; delay: 1.1; duration: 0.3 }
        }
    }
}
