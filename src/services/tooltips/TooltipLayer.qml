import QtQuick
import Zidu.Platform
import Zidu.Services

TooltipService {
    id: root

    readonly property real padding: 32
    // What the text or the rows take, once the box is built.
    property size content

    anchors.fill: parent
    z: 1e9 // above however many popups have been opened
    opacity: presence
    transitionTime: 0.12
    boxSize: Qt.size(Math.max(160, content.width + 3 * padding), Math.max(112, content.height + 2 * padding))

    // The press goes on to whatever lies below.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            mouse.accepted = false;
            root.HideTooltip();
        }
    }

    component Arrow: Rectangle {
        property point at

        x: at.x - width / 2
        y: at.y - height / 2
        height: width
        rotation: 45
        antialiasing: true
    }

    // Built once the first tooltip is given: most starts show none. Its text or rows come before its
    // place, which is worked out from the size that they take.
    Loader {
        id: shape

        anchors.fill: parent
        active: false

        sourceComponent: Item {
            Binding {
                target: root
                property: "content"
                value: root.text ? Qt.size(label.width, label.height) : Qt.size(payout.width, payout.height)
            }

            Arrow {
                visible: root.hasArrow
                at: root.arrow
                width: 42
                color: Theme.saffron
            }
            Plate {
                objectName: "Tooltip"
                x: root.box.x
                y: root.box.y
                width: root.box.width
                height: root.box.height
                fill: root.warning ? Theme.red.face.slice(1) : Theme.paper
                radius: 30
                rim: root.warning ? Theme.gilt : [Theme.saffron]
                rimWidth: 5
                shadow: 10
                LayoutMirroring.enabled: Ui.rightToLeft
                LayoutMirroring.childrenInherit: true

                Label {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth + size, 660)
                    text: root.text
                    size: 38
                    lines: 8
                    color: root.warning ? Theme.ivory : Theme.night
                }
                Column {
                    id: payout
                    anchors.centerIn: parent
                    spacing: 12

                    Repeater {
                        model: root.rows

                        TooltipPayoutView {
                            required property var modelData

                            anchors.left: parent?.left
                            icon: modelData.icon
                            text: modelData.text
                        }
                    }
                }
            }
            // Opens the rim where the arrow meets it.
            Arrow {
                visible: root.hasArrow
                at: root.arrow
                width: 32
                color: Theme.ivory
            }
        }
    }
    onTextChanged: shape.active = true
    onRowsChanged: shape.active = true
}
