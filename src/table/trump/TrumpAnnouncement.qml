import QtQuick
import Zidu.Platform
import Zidu.Table

// Shows the trump large, sends it to its mark above the table, and hides itself.
UiView {
    id: root

    // Kept by the scene, which hears the choice end while this view is not built.
    required property ShowZiduView announcement

    category: "Game"
    name: "ZiduView"
    objectName: name
    anchors.fill: parent

    Connections {
        target: root.announcement

        function onAnnounced() {
            flight.Play();
        }
    }
    Panel {
        id: plaque

        width: 320
        height: 388
        rise: 104
        fill: Theme.paper
        rimWidth: 9
        hairline: false
        visible: root.shown

        SuitMark { id: suit; x: 68; y: 70; width: 184; trump: root.announcement.trump }
        Label { y: 252; width: parent.width; text: qsTrId("table.trump"); size: 34; color: Theme.grey.face[2] }
        Label { x: 16; y: 292; width: parent.width - 32; text: suit.title; size: 54; color: Theme.night }
    }
    FeedbackPlayer {
        id: flight

        // Set at once: it grows where it stands, and does not slide in from where it last went.
        MoveStep { target: plaque; to: Qt.point(380, 730); duration: 0 }
        ScaleStep { target: plaque; from: 0; to: 1; duration: 0.3; ease: TweenStep.OutBack }
        HoldStep { duration: 0.7 }
        MoveStep { target: plaque; to: Qt.point(804, -73); duration: 0.35; ease: TweenStep.InOutQuad }
        ScaleStep { target: plaque; to: 0.5; duration: 0.35 }
        HoldStep {}
        HideViewStep { container: root }
    }
}
