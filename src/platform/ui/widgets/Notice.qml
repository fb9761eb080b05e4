import QtQuick
import Zidu.Platform

// A popup with a picture, a message and one button, which closes it and raises confirmed().
Popup {
    id: root

    property string icon
    // Glyphs are gilded; a picture with colours of its own sets this to false.
    property bool tintIcon: true
    property string text
    property string buttonText: qsTrId("notice.ok")

    signal confirmed

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.icon !== ""
        width: 200
        height: 200
        key: root.icon
        tint: root.tintIcon ? Theme.saffron : "transparent"
    }
    Label {
        width: root.contentWidth
        height: implicitHeight + 2 * Theme.gutter
        text: root.text
        lines: 6
    }
    Button {
        objectName: root.name + ".ok"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.buttonText
        onClicked: {
            root.Hide();
            root.confirmed();
        }
    }
}
