import QtQuick
import Zidu.Platform

// The test network's full-screen ad. It takes every tap while it shows.
Rectangle {
    id: root

    required property AdOverlayView overlay

    objectName: "AdOverlay"
    anchors.fill: parent
    z: 2e9 // above the currency flights
    color: Theme.ink

    MouseArea {
        objectName: "AdOverlay.creative"
        anchors.fill: parent
        onClicked: root.overlay.Click()
    }
    Art {
        anchors { fill: parent; topMargin: 260; bottomMargin: 420 }
        fit: Art.Cover
        key: "maps/" + root.overlay.creative
    }
    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 60 }
        height: 280

        Label {
            anchors { top: parent.top; topMargin: 50; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 80
            text: qsTrId("ads.testAd")
            size: 56
            color: Theme.pale
        }
        Label {
            objectName: "AdOverlay.reward"
            anchors { bottom: parent.bottom; bottomMargin: 60; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 80
            text: root.overlay.rewarded
                  ? (root.overlay.rewardIn > 0 ? qsTrId("ads.rewardIn").arg(root.overlay.rewardIn) : qsTrId("ads.rewardEarned"))
                  : (root.overlay.closeIn > 0 ? qsTrId("ads.closeIn").arg(root.overlay.closeIn) : "")
            color: root.overlay.rewarded && root.overlay.rewardIn === 0 ? Theme.turquoise : Theme.mist
        }
    }
    Plate {
        anchors { left: parent.left; top: parent.top; margins: 40 }
        width: 150
        height: 76
        fill: [Theme.saffron]
        radius: 20

        Label {
            anchors.centerIn: parent
            text: qsTrId("ads.badge")
            size: 40
            color: Theme.ink
        }
    }
    Button {
        objectName: "AdOverlay.close"
        anchors { right: parent.right; top: parent.top; margins: 40 }
        width: 110
        height: 110
        visible: root.overlay.canClose
        tone: Theme.grey
        icon: "icons/close"
        onClicked: root.overlay.Close()
    }
}
