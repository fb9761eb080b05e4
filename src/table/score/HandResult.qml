import QtQuick
import Zidu.Platform
import Zidu.Table

// Lets the last trick be seen, announces the hand's winner, and hides itself.
UiView {
    id: root

    // Kept by the scene, which hears the hand end while this view is not built.
    required property RoundResultView result

    category: "Game"
    name: "SetResultView"
    objectName: name
    anchors.fill: parent
    opacity: presence

    Connections {
        target: root.result

        function onAnnounced() {
            entrance.Play();
        }
    }
    Ribbon {
        id: ribbon
        objectName: root.name + ".ribbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 560
        festive: root.result.won
        text: root.result.won ? qsTrId("table.handWon") : qsTrId("table.handLost")
        size: 92
    }
    FeedbackPlayer {
        id: entrance

        ScaleStep { target: ribbon; to: 0; duration: 0 }
        HoldStep { duration: 0.6 }
        ScaleStep { target: ribbon; to: 0.86; duration: 0.35; ease: TweenStep.OutBack }
        HoldStep { duration: 1.2 }
        HideViewStep { container: root }
    }
}
