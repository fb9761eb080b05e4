import QtQuick
import Zidu.Platform
import Zidu.Table

// It leaves the hakem's five cards in sight.
UiView {
    id: root

    // Kept by the scene, which hears the hakem asked to choose while this view is not built.
    required property SelectZiduView choice

    // A ZiduType.
    signal chosen(int trump)

    category: "Game"
    name: "SelectZiduView"
    objectName: name
    anchors.fill: parent
    opacity: presence

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 640
        width: 960
        height: 640
        rise: 170
        scale: 0.85 + 0.15 * root.presence

        Art { anchors.horizontalCenter: parent.horizontalCenter; y: 44; width: 110; height: 110; key: "icons/crown" }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 156; width: 800; text: qsTrId("table.chooseTrump") }
        Label { y: 248; width: parent.width; text: qsTrId("table.youAreHakem"); size: 36; color: Theme.mist }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 324
            spacing: 20

            // In the order of a sorted hand.
            Repeater {
                model: [1, 0, 3, 2]

                Button {
                    id: button

                    required property int modelData

                    objectName: "Trump." + modelData
                    width: 200
                    height: 270
                    radius: 28
                    tone: Tone { face: Theme.paper; lip: "#B8935A" }
                    available: root.choice.interactable
                    onClicked: root.chosen(modelData)

                    SuitMark { id: suit; x: 28; y: 30; width: 140; trump: button.modelData }
                    Label { x: 8; y: 184; width: 180; text: suit.title; size: 34; color: Theme.night }
                }
            }
        }
    }
}
