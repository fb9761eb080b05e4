import QtQuick
import Zidu.Platform

// A tap only asks for the other state; whoever owns the setting binds `checked`.
Item {
    id: root

    property bool checked
    // From 0 off to 1 on: it slides when the setting changes, not when the language mirrors it.
    property real knob: checked ? 1 : 0

    signal toggled(bool on)

    implicitWidth: 172
    implicitHeight: 88

    Behavior on knob {
        enabled: root.visible
        NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
    }

    Well {
        anchors.fill: parent
        radius: height / 2
        fill: root.checked ? [Theme.teal.lip, Theme.teal.face[2]] : [Theme.ink]
        rim: [root.checked ? Theme.turquoise : Theme.line]
    }

    Plate {
        readonly property real reach: root.width - width - 2 * y

        x: y + reach * (root.LayoutMirroring.enabled ? 1 - root.knob : root.knob)
        y: 8
        width: height
        height: root.height - 2 * y
        radius: height / 2
        fill: root.checked ? Theme.gold.face : Theme.grey.face
        shadow: 4
        gloss: true
    }

    TapArea {
        anchors.margins: -16
        cue: Ui.CheckBoxCue
        onTapped: root.toggled(!root.checked)
    }
}
