import QtQuick
import Zidu.Platform
import Zidu.Table

// The local player, on a strip below the hand.
SeatBase {
    id: root

    readonly property bool acting: turnTimerView.acting
    readonly property bool timed: turnTimerView.timed
    readonly property bool hurried: timed && turnTimerView.secondsLeft <= 5
    // It is the trump that the player must choose, not a card.
    property bool choosingTrump

    portraitSize: 164
    crownAt: Qt.point(-62, -46)

    Plate {
        x: 20
        y: -56
        z: -1
        width: 770
        height: 112
        radius: 32
        fill: Theme.panel
        rim: root.acting ? Theme.gilt : [Theme.line]
        rimWidth: root.acting ? 6 : 4
        shadow: 8

        Label {
            x: 84
            y: root.acting ? 8 : (parent.height - height) / 2
            width: 290
            text: root.inGameNickname
            verbatim: true
            size: 36
            align: Text.AlignLeft
        }
        Item {
            objectName: "Seat1.yourTurn"
            anchors { fill: parent; leftMargin: 84; rightMargin: 28; topMargin: 8 }
            visible: root.acting

            Label {
                anchors.right: parent.right
                width: 360
                text: root.timed ? qsTrId("table.yourTurnFor").arg(root.turnTimerView.secondsLeft)
                                 : qsTrId("table.yourTurn")
                size: 36
                color: root.hurried ? Theme.rose : Theme.saffron
                align: Text.AlignRight
            }
            Label {
                y: 52
                width: parent.width
                visible: !root.timed
                text: root.choosingTrump ? qsTrId("table.chooseTrump") : qsTrId("table.howToPlay")
                size: 28
                color: Theme.mist
                align: Ui.rightToLeft ? Text.AlignRight : Text.AlignLeft
            }
            ProgressBar {
                objectName: "Seat1.time"
                y: 60
                width: parent.width
                height: 30
                visible: root.timed
                value: root.turnTimerView.timeLeft
                tone: root.hurried ? Theme.red : Theme.gold
            }
        }
    }
}
