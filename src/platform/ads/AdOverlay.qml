import QtQuick
import Zidu.Platform

// The test network's full-screen ad. It takes every tap while it shows.
Rectangle {
    id: root

    objectName: "AdOverlay"
    anchors.fill: parent
    z: 2e9 // above the currency flights
    visible: overlay.shown
    color: Theme.ink

    AdOverlayView { id: overlay }

    // Built only while it shows: most runs never show it.
    Loader {
        anchors.fill: parent
        active: overlay.shown

        sourceComponent: Item {
            MouseArea {
                objectName: "AdOverlay.creative"
                anchors.fill: parent
                onClicked: overlay.Click()
            }
            Art {
                anchors { fill: parent; topMargin: 260; bottomMargin: 420 }
                fit: Art.Cover
                key: "maps/" + overlay.creative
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
                    text: overlay.rewarded
                          ? (overlay.rewardIn > 0 ? qsTrId("ads.rewardIn").arg(overlay.rewardIn) : qsTrId("ads.rewardEarned"))
                          : (overlay.closeIn > 0 ? qsTrId("ads.closeIn").arg(overlay.closeIn) : "")
                    color: overlay.rewarded && overlay.rewardIn === 0 ? Theme.turquoise : Theme.mist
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
                visible: overlay.canClose
                tone: Theme.grey
                icon: "icons/close"
                onClicked: overlay.Close()
            }
        }
    }
}
