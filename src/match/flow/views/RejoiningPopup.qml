import QtQuick
import Zidu.Platform

// Covers the wait for the server, which ends at the table, the menu or the connection notice.
Popup {
    id: root

    category: "Popup"
    name: "Rejoining"
    title: qsTrId("rejoining.title")
    closable: false
    handlesBack: true

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        height: 160
        key: "ui/rosette"
        antialiasing: true

        NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 2400; loops: Animation.Infinite }
    }
    Label {
        width: root.contentWidth
        text: qsTrId("rejoining.text")
        lines: 2
    }
}
