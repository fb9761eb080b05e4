import QtQuick
import Zidu.Match
import Zidu.Platform

ServerCheckView {
    objectName: "ServerCheck"
    anchors.centerIn: parent
    width: label.implicitWidth + 120
    height: 120
    // Above the bars and below the popups.
    z: 50
    visible: waiting

    Panel { anchors.fill: parent; radius: height / 2 }
    Label {
        id: label
        anchors.centerIn: parent
        text: qsTrId("serverCheck.text")
    }
}
