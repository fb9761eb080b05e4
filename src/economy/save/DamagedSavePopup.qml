import QtQuick
import Zidu.Economy
import Zidu.Platform

Popup {
    id: root

    category: "Popup"
    name: "DamagedSave"
    title: qsTrId("save.damaged.title")
    closable: false

    Label {
        width: parent.width
        text: qsTrId("save.damaged.text")
        lines: 6
    }
    Button {
        objectName: "DamagedSave.ok"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("save.damaged.ok")
        onClicked: root.dismiss()
    }
}
