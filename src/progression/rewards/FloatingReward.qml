import QtQuick
import Zidu.Platform
import Zidu.Progression
import Zidu.Shell

FloatingRewardPayoutView {
    id: root

    objectName: "FloatingReward"
    z: 1
    showFeedbackPlayer: FeedbackPlayer {
        PlaySoundStep { audioName: "small_reward" }
        ScaleStep { target: item; from: 0; to: 1; ease: TweenStep.OutBack }
        TweenStep { target: item; member: "y"; to: -item.height / 2 - 520; duration: 1; ease: TweenStep.Linear }
        FadeStep { target: item; to: 0; delay: 0.7; duration: 0.3 }
    }

    Well {
        id: item
        x: -width / 2
        y: -height / 2
        width: row.width + 48
        height: 96
        rim: Theme.gilt
        scale: 0

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 12

            Art {
                width: 76
                height: 76
                key: root.image
            }
            Label {
                text: root.text
                size: 54
            }
        }
    }
}
