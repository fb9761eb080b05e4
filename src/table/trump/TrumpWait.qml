import QtQuick
import Zidu.Platform
import Zidu.Table

UiView {
    id: root

    // Kept by the scene, which hears the hakem asked to choose while this view is not built.
    required property WaitForSelectZiduView wait

    category: "Game"
    name: "WaitForSelectZiduView"
    objectName: name
    anchors.fill: parent
    opacity: presence

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1210
        width: 660
        height: 150
        LayoutMirroring.enabled: Ui.rightToLeft
        LayoutMirroring.childrenInherit: true

        Art {
            anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
            width: 96
            height: 96
            key: "icons/crown"
        }
        Column {
            anchors { left: parent.left; right: parent.right; leftMargin: 146; rightMargin: 28; verticalCenter: parent.verticalCenter }

            Label { width: parent.width; text: root.wait.hakem; verbatim: true; color: Theme.saffron; align: Text.AlignLeft }
            Label { width: parent.width; text: qsTrId("table.hakemIsChoosing"); size: 34; align: Text.AlignLeft }
        }
    }
}
