import QtQuick
import Zidu.Platform
import Zidu.Progression

// The seven days of a streak, on a bar that fills from one to the next.
Item {
    id: root

    readonly property real slotWidth: width / 7

    height: 146

    Item {
        id: bar

        property real value

        anchors.centerIn: parent
        width: root.width - root.slotWidth

        ProgressBar {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 28
            tone: Theme.teal
            value: bar.value / 6
        }
    }
    Row {
        Repeater {
            model: 7

            CardGameDailyDayStreakView {
                id: slot

                required property int index

                objectName: "DailyGift.day" + day
                width: root.slotWidth
                height: root.height
                day: index + 1
                slider: bar
                dayFeel: FeedbackPlayer {
                    ScaleStep { target: plate; from: 1; to: 1.3; duration: 0.4; punch: true }
                    CountStep { target: bar; from: slot.day - 2; to: slot.day - 1; duration: 0.4 }
                }

                Art {
                    anchors.centerIn: parent
                    visible: slot.today && !slot.check
                    width: 210
                    height: 210
                    key: "ui/glow"
                }
                Plate {
                    id: plate

                    readonly property Tone tone: slot.check ? Theme.teal : slot.today ? Theme.gold : Theme.blue

                    anchors.centerIn: parent
                    width: 98
                    height: 132
                    radius: 22
                    rise: 30
                    fill: slot.day === 7 && tone === Theme.blue ? Theme.premiumPanel : tone.face
                    rim: slot.today || slot.day === 7 ? Theme.gilt : [Theme.ink]
                    rimWidth: 4
                    shadow: 5

                    Label {
                        y: 26
                        width: parent.width
                        visible: !slot.check
                        text: qsTrId("gift.day")
                        size: 26
                        color: plate.tone.label
                    }
                    Label {
                        y: 54
                        width: parent.width
                        visible: !slot.check
                        text: slot.day
                        size: 52
                        color: plate.tone.label
                    }
                    Art {
                        anchors { centerIn: parent; verticalCenterOffset: 10 }
                        visible: slot.check
                        width: 62
                        height: 62
                        key: "icons/check"
                        tint: plate.tone.label
                    }
                }
            }
        }
    }
}
