import QtQuick
import Zidu.Platform
import Zidu.Table

// The top of the result screen: a cup in a shower of confetti, or the same cup in the shade.
Item {
    id: root

    property bool won

    function enter() {
        entrance.Play();
    }
    function burst(index: int) {
        firework.x = [30, 690, 360][index];
        firework.y = [60, 110, -20][index];
        bursting.Play();
    }

    width: 1080
    height: 660

    Art { id: rays; x: -160; y: -440; width: 1400; height: 1400; visible: root.won; key: "table/sunburst" }
    Art { id: firework; width: 360; height: 360; opacity: 0; key: "table/firework" }
    Item {
        id: cup

        x: 540
        y: 240

        Art {
            anchors.centerIn: parent
            width: 620
            height: 380
            key: "table/laurel"
            tint: root.won ? "transparent" : "#C01A3896"
        }
        Art {
            anchors.centerIn: parent
            width: 370
            height: 370
            key: "icons/trophy"
            tint: root.won ? "transparent" : "#C83454B8"
        }
    }
    Art { id: confetti; width: 1080; height: 660; visible: root.won; key: "table/confetti" }
    Ribbon {
        id: ribbon
        x: 20
        y: 380
        festive: root.won
        text: root.won ? qsTrId("table.victory") : qsTrId("table.defeat")
        size: 124
    }

    FeedbackPlayer {
        id: entrance

        ScaleStep { target: ribbon; from: 0.4; to: 1; duration: 0.45; ease: TweenStep.OutBack }
        ScaleStep { target: cup; from: 0; to: 1; duration: 0.7; ease: TweenStep.OutBack }
        FadeStep { target: rays; from: 0; to: 1; duration: 0.6 }
        TweenStep { target: confetti; member: "y"; from: -660; to: 0; duration: 2.6; ease: TweenStep.OutCubic }
    }
    FeedbackPlayer {
        id: bursting

        ScaleStep { target: firework; from: 0.1; to: 1; duration: 0.6; ease: TweenStep.OutCubic }
        FadeStep { target: firework; from: 1; to: 0; duration: 0.65; ease: TweenStep.InQuad }
    }
}
