import QtQuick
import Zidu.App
import Zidu.Platform

LoadingView {
    id: root

    objectName: "Loading"
    z: 1
    opacity: presence
    LayoutMirroring.enabled: Ui.rightToLeft
    LayoutMirroring.childrenInherit: true

    MouseArea { anchors.fill: parent }
    Art {
        anchors.fill: parent
        key: "ui/ground"
    }
    Hero { y: Theme.topBarHeight }
    Art {
        y: Theme.topBarHeight - height
        width: parent.width
        height: 32
        key: "ui/frieze"
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1400
        width: 760
        spacing: Theme.gutter
        visible: root.failure === ""

        ProgressBar {
            width: parent.width
            height: 48
            value: root.progress
        }
        Label {
            width: parent.width
            text: qsTrId("loading.wait")
            color: Theme.mist
        }
    }

    Column {
        objectName: "Loading.failure"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1160
        width: 920
        spacing: Theme.gutter
        visible: root.failure !== ""

        Label {
            width: parent.width
            text: qsTrId("loading.failed")
            size: 54
            color: Theme.rose
        }
        Label {
            width: parent.width
            text: root.failure
            size: Theme.captionSize
            lines: 7
            verbatim: true
        }
        Button {
            objectName: "Loading.quit"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("loading.quit")
            onClicked: root.Quit()
        }
    }
}
