import QtQuick
import Zidu.Platform
import Zidu.Services

// The tooltip's box and arrow, built with the first tooltip. Its text or rows come before its
// place, which the layer works out from the size that they take.
Item {
    id: root

    required property TooltipLayer tooltip

    component Arrow: Rectangle {
        property point at

        x: at.x - width / 2
        y: at.y - height / 2
        height: width
        rotation: 45
        antialiasing: true
    }

    anchors.fill: parent

    Binding {
        target: root.tooltip
        property: "content"
        value: root.tooltip.text ? Qt.size(label.width, label.height) : Qt.size(payout.width, payout.height)
    }

    Arrow {
        visible: root.tooltip.hasArrow
        at: root.tooltip.arrow
        width: 42
        color: Theme.saffron
    }
    Plate {
        objectName: "Tooltip"
        x: root.tooltip.box.x
        y: root.tooltip.box.y
        width: root.tooltip.box.width
        height: root.tooltip.box.height
        fill: root.tooltip.warning ? Theme.red.face.slice(1) : Theme.paper
        radius: 30
        rim: root.tooltip.warning ? Theme.gilt : [Theme.saffron]
        rimWidth: 5
        shadow: 10
        LayoutMirroring.enabled: Ui.rightToLeft
        LayoutMirroring.childrenInherit: true

        Label {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth + size, 660)
            text: root.tooltip.text
            size: 38
            lines: 8
            color: root.tooltip.warning ? Theme.ivory : Theme.night
        }
        Column {
            id: payout
            anchors.centerIn: parent
            spacing: 12

            Repeater {
                model: root.tooltip.rows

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
        visible: root.tooltip.hasArrow
        at: root.tooltip.arrow
        width: 32
        color: Theme.ivory
    }
}
