import QtQuick
import Zidu.Platform
import Zidu.Shell

// The picked card in a burst of light, over the sum that it pays.
Item {
    id: root

    readonly property Item cardPlace: cardPlace
    readonly property FeedbackPlayer countFeel: FeedbackPlayer {
        CountStep { target: card; from: 0; duration: 0.4 }
        CountStep { target: bonus; from: 0; delay: 0.3; duration: 0.3 }
        CountStep { target: total; from: 0; delay: 0.5; duration: 0.5 }
    }
    readonly property FeedbackPlayer impactFeel: FeedbackPlayer {
        PlaySoundStep { audioName: "big_reward" }
        RotateStep { target: rays; to: 40; duration: 1.2 }
        ScaleStep { target: total; from: 1; to: 1.08; delay: 0.95; punch: true }
    }

    component Line: Item {
        property real value
        property alias caption: caption.text
        property color color: Theme.ivory
        property int size: 42

        width: parent.width
        height: size * 1.9

        Label {
            id: caption
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            size: parent.size
            color: parent.color
        }
        Label {
            anchors { right: coin.left; rightMargin: 14; verticalCenter: parent.verticalCenter }
            text: parent.value.toFixed(0)
            size: parent.size * 1.15
            color: parent.color
        }
        Art {
            id: coin
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 62
            height: 62
            key: "icons/coin"
        }
    }

    Art {
        id: rays
        anchors.centerIn: cardPlace
        width: 700
        height: 700
        key: "ui/rays"
        antialiasing: true
    }
    Item {
        id: cardPlace
        x: parent.width / 2
        y: 300
    }
    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 44 }
        height: 320
        shadow: 6

        Column {
            anchors { left: parent.left; right: parent.right; margins: 48; verticalCenter: parent.verticalCenter }

            Line { id: card; caption: qsTrId("gift.card") }
            Line { id: bonus; caption: qsTrId("gift.bonus") }
            Rectangle { width: parent.width; height: 3; color: Theme.sky }
            Line {
                id: total
                objectName: "DailyGift.total"
                caption: qsTrId("gift.total")
                size: 56
                color: Theme.saffron
            }
        }
    }
}
