import QtQuick
import Zidu.Platform

// What ServerCheckView says while it waits: built only then, as most runs never show it.
Item {
    objectName: "ServerCheck"
    anchors.centerIn: parent
    width: row.implicitWidth + 100
    height: 120
    // Above the bars and below the popups.
    z: 50

    Panel { anchors.fill: parent; radius: height / 2 }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 20
        LayoutMirroring.enabled: Ui.rightToLeft

        // The rosette turns as it does while a match is rejoined.
        Art {
            id: rosette
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            key: "ui/rosette"
            antialiasing: true

            NumberAnimation on rotation {
                running: rosette.visible
                from: 0
                to: 360
                duration: 2400
                loops: Animation.Infinite
            }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("serverCheck.text")
        }
    }
}
