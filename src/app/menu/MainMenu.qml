import QtQuick
import Zidu.Platform

Page {
    category: "Landing"
    name: "MainMenu"

    Heading {
        anchors.centerIn: parent
        text: qsTrId("game.name")
        size: 220
        serif: true
    }
}
