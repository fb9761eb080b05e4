import Zidu.Platform
import Zidu.Table

ZiduView {
    id: root

    // The suit in sight, which stays while it shrinks away at the end of the hand.
    property int shown: -1

    objectName: "Table.trump"
    width: 160
    height: 194
    onTrumpChanged: {
        if (trump >= 0) {
            leaving.Stop();
            unknown.opacity = 1;
            shown = trump;
        } else if (shown >= 0) {
            leaving.Play();
        }
    }
    onNamed: if (!landing.playing) feel.Play()
    onAnnounced: {
        feel.Stop();
        landing.Play();
    }

    Panel { anchors.fill: parent; rise: 52; radius: 24; fill: Theme.paper; hairline: false }
    Label { id: unknown; y: 30; width: parent.width; visible: root.shown < 0 || suit.scale === 0; text: qsTrId("table.unknownTrump"); size: 76; color: Theme.grey.face[0] }
    SuitMark { id: suit; x: 32; y: 40; width: 96; trump: root.shown }
    Label { x: 8; y: 140; width: parent.width - 16; text: qsTrId("table.trump"); size: 32; color: Theme.night }
    FeedbackPlayer {
        id: feel
        ScaleStep { target: suit; from: 2; to: 1; duration: 0.5; ease: TweenStep.OutBack }
    }
    // The suit shows as the announcement lands here, which takes it 1.35 s.
    FeedbackPlayer {
        id: landing
        ScaleStep { target: suit; to: 0; duration: 0 }
        HoldStep { duration: 1.35 }
        ScaleStep { target: suit; from: 1.5; to: 1; duration: 0.35; ease: TweenStep.OutBack }
    }
    FeedbackPlayer {
        id: leaving
        ScaleStep { target: suit; to: 0; duration: 0.3; ease: TweenStep.InQuad }
        FadeStep { target: unknown; from: 0; to: 1; delay: 0.3; duration: 0.25 }
        onCompleted: {
            root.shown = -1;
            suit.scale = 1;
        }
    }
}
