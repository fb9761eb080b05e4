import QtQuick
import Zidu.Platform
import Zidu.Services

Popup {
    id: root

    readonly property var captions: [qsTrId("rating.hint"), qsTrId("rating.stars1"), qsTrId("rating.stars2"),
        qsTrId("rating.stars3"), qsTrId("rating.stars4"), qsTrId("rating.stars5")]

    category: "Popup"
    name: "RateUs"
    title: qsTrId("rating.title")
    handlesBack: score.awaitsAnswer
    onBackRequested: score.BackClicked()
    onShownChanged: if (shown) score.Reset()

    RateUsScoreView { id: score }

    Item {
        width: root.contentWidth
        height: 250

        Art {
            anchors.centerIn: parent
            width: 460
            height: 460
            key: "ui/glow"
            opacity: 0.3 + 0.1 * score.stars
        }
        Art {
            anchors.centerIn: parent
            width: 560
            height: 250
            key: Ui.rightToLeft ? "ui/logo_fa" : "ui/logo"
        }
    }
    Label {
        width: root.contentWidth
        text: qsTrId("rating.question")
        lines: 3
    }
    Well {
        width: root.contentWidth
        height: 180
        fill: [Theme.night]

        Row {
            anchors.centerIn: parent

            Repeater {
                model: 5

                Item {
                    id: star

                    required property int index
                    readonly property bool lit: index < score.stars

                    objectName: "RateUs.star" + (index + 1)
                    width: 150
                    height: 160

                    Art {
                        anchors.centerIn: parent
                        width: 136
                        height: 136
                        key: "icons/star"
                        tint: star.lit ? "transparent" : Qt.alpha(Theme.line, 0.9)
                        scale: star.lit ? 1 : 0.86

                        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
                    }
                    TapArea {
                        cue: Ui.CheckBoxCue
                        onTapped: score.SetScore(star.index)
                    }
                }
            }
        }
        Art {
            id: finger

            property real lift

            objectName: "RateUs.finger"
            anchors { right: parent.right; rightMargin: 44 }
            y: 100 + lift
            width: 110
            height: 110
            visible: score.stars === 0
            key: "ui/finger"

            SequentialAnimation on lift {
                running: root.shown && finger.visible
                loops: 4

                NumberAnimation { to: 22; duration: 380; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: 380; easing.type: Easing.InOutSine }
            }
        }
    }
    Label {
        objectName: "RateUs.caption"
        width: root.contentWidth
        height: 84
        text: root.captions[score.stars]
        size: 48
        color: score.stars === 0 ? Theme.mist : score.highRate ? Theme.turquoise : Theme.rose
    }
    Button {
        objectName: "RateUs.store"
        width: root.contentWidth
        visible: score.leadsToStore || score.stars === 0
        available: score.stars > 0
        text: qsTrId("rating.rate")
        onClicked: score.RateUs()
    }
    Button {
        objectName: "RateUs.feedback"
        width: root.contentWidth
        visible: score.stars > 0 && !score.leadsToStore
        tone: Theme.teal
        icon: "icons/chat"
        text: qsTrId("rating.feedback")
        onClicked: score.OpenFeedbackForm()
    }
}
