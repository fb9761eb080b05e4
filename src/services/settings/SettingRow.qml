import QtQuick
import Zidu.Platform

Well {
    id: root

    property alias icon: glyph.key
    property alias text: label.text
    property alias switchName: toggle.objectName
    property alias checked: toggle.checked

    signal toggled(bool on)

    width: parent.width
    height: 136
    fill: [Theme.night]

    Art {
        id: glyph
        anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter }
        width: 72
        height: 72
        tint: Theme.saffron
    }
    Label {
        id: label
        anchors { left: glyph.right; right: toggle.left; margins: 28; verticalCenter: parent.verticalCenter }
        size: 46
        align: Text.AlignLeft
    }
    Toggle {
        id: toggle
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        onToggled: on => root.toggled(on)
    }
}
