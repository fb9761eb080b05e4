import QtQuick
import Zidu.Platform

// A tap only asks for the other state; whoever owns the setting binds `checked`.
Item {
    id: root

    property bool checked

    signal toggled(bool on)

    implicitWidth: 172
    implicitHeight: 88

    Well {
        anchors.fill: parent
        radius: height / 2
        fill: root.checked ? [Theme.teal.lip, Theme.teal.face[2]] : [Theme.ink]
        rim: [root.checked ? Theme.turquoise : Theme.line]
    }

    Plate {
        x: root.checked !== root.LayoutMirroring.enabled ? root.width - width - y : y
        y: 8
        width: height
        height: root.height - 2 * y
        radius: height / 2
        fill: root.checked ? Theme.gold.face : Theme.grey.face
        shadow: 4
        gloss: true

        Behavior on x {
            enabled: root.visible
            NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }

    TapArea {
        anchors.margins: -16
        cue: Ui.CheckBoxCue
        onTapped: root.toggled(!root.checked)
    }
}
