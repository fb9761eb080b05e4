import QtQuick
import Zidu.Platform
import Zidu.Table

// The tricks of this hand in the middle, each team's hand points beside them.
RoundAndSetScoreView {
    id: root

    component Side: Item {
        id: side

        property alias title: name.text
        property color color
        property int points
        property int target

        width: 236
        height: 184

        Label { id: name; y: 20; width: parent.width; size: 42; color: side.color }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 88
            spacing: 4

            Repeater {
                model: Math.min(side.target, 7)

                Plate {
                    required property int index

                    width: 26
                    height: 26
                    radius: 13
                    fill: [index < side.points ? side.color : Theme.ink]
                    rim: [index < side.points ? Theme.ivory : Theme.sky]
                    rimWidth: 2
                }
            }
        }
        Label { y: 124; width: parent.width; size: 30; text: qsTrId("table.points").arg(side.points).arg(side.target) }
    }
    // A trick counts once its cards gather, not while the last of them is still on its way.
    component Tricks: Label {
        id: count

        property int value
        property int shown

        y: 36
        width: 76
        size: 84
        text: shown
        onValueChanged: {
            if (value > shown && visible) {
                gathering.Play();
            } else {
                gathering.Stop();
                shown = value;
            }
        }
        Component.onCompleted: shown = value
        onTextChanged: if (visible) jump.Play()

        FeedbackPlayer {
            id: gathering
            HoldStep { duration: 0.4 }
            onCompleted: count.shown = count.value
        }
        FeedbackPlayer {
            id: jump
            ScaleStep { target: count; from: 1.6; to: 1; duration: 0.4; ease: TweenStep.OutBack }
        }
    }

    objectName: "Table.score"
    width: 696
    height: 184

    Panel { anchors.fill: parent }
    Side { x: 10; title: qsTrId("table.us"); color: Theme.turquoise; points: root.ownPoints; target: root.target }
    Side { x: 450; title: qsTrId("table.them"); color: Theme.rose; points: root.otherPoints; target: root.target }
    Well {
        anchors.centerIn: parent
        width: 200
        height: 152
        radius: 24
        fill: [Theme.night]
        rimWidth: 0

        Label { y: 4; width: parent.width; size: Theme.captionSize - 2; color: Theme.mist; text: qsTrId("table.tricks"); characterSpacing: 2 }
        Tricks { x: 12; value: root.ownTricks; color: Theme.turquoise }
        Label { y: 50; width: parent.width; size: 58; color: Theme.mist; text: ":" }
        Tricks { x: 112; value: root.otherTricks; color: Theme.rose }
    }
}
