import QtQuick
import Zidu.Platform
import Zidu.Table

// What every seat has, around the item's origin: the portrait, its halo and the hakem's crown.
SeatView {
    id: root

    property real portraitSize: 200
    property point crownAt: Qt.point(-72, -58)

    objectName: "Seat" + slot
    turnTimerView: TurnTimerView { profile: portrait }
    hakemSkinView: crown

    Art {
        objectName: root.objectName + ".acting"
        anchors.centerIn: parent
        width: root.portraitSize * 1.2
        height: width
        scale: portrait.scale
        visible: root.turnTimerView.acting
        key: "table/halo"
    }
    Portrait {
        id: portrait
        anchors.centerIn: parent
        width: root.portraitSize
        avatar: root.inGameAvatar
        frame: root.inGameFrame
    }
    HakemView {
        id: crown

        objectName: root.objectName + ".hakem"
        x: root.crownAt.x
        y: root.crownAt.y
        z: 1
        visible: crowned || uncrowning.playing
        onCrownedChanged: {
            if (crowned) {
                uncrowning.Stop();
                crowning.Play();
            } else {
                crowning.Stop();
                uncrowning.Play();
            }
        }

        Plate {
            anchors.centerIn: parent
            width: 76
            height: 76
            radius: 38
            fill: [Theme.night, Theme.ink]
            rim: Theme.gilt
            rimWidth: 5
            shadow: 4
        }
        Art { anchors.centerIn: parent; width: 58; height: 58; key: "icons/crown" }
        FeedbackPlayer {
            id: crowning
            ScaleStep { target: crown; from: 3; to: 1; duration: 0.5; ease: TweenStep.OutBack }
            FadeStep { target: crown; from: 0; to: 1; duration: 0.2 }
        }
        // The hand is over, and the next hakem is not known yet.
        FeedbackPlayer {
            id: uncrowning
            ScaleStep { target: crown; to: 0.6; duration: 0.3; ease: TweenStep.InQuad }
            FadeStep { target: crown; to: 0; duration: 0.3 }
        }
    }
}
