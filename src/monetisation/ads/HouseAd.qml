import QtQuick
import Zidu.Platform
import Zidu.Monetisation

// One of our other games, when the ads network has nothing to show.
Rectangle {
    id: root

    required property HouseAdView ad

    objectName: "HouseAd"
    anchors.fill: parent
    LayoutMirroring.enabled: Ui.rightToLeft
    LayoutMirroring.childrenInherit: true
    z: 2e9 // above the currency flights
    color: Theme.ink

    MouseArea {
        objectName: "HouseAd.link"
        anchors.fill: parent
        onClicked: root.ad.OpenUrl()
    }
    Art {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 180 }
        height: width * 1.5
        fit: Art.Cover
        key: root.ad.picture
    }
    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 60 }
        height: 330

        Label {
            anchors { top: parent.top; topMargin: 40; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 80
            text: root.ad.title ? qsTrId(root.ad.title) : ""
            size: Theme.titleSize
            color: Theme.pale
        }
        Button {
            objectName: "HouseAd.play"
            anchors { bottom: parent.bottom; bottomMargin: 40; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 120
            height: 120
            text: qsTrId("housead.play")
            onClicked: root.ad.OpenUrl()
        }
    }
    Plate {
        id: badge
        objectName: "HouseAd.badge"
        anchors { left: parent.left; top: parent.top; margins: 40 }
        width: 260
        height: 76
        fill: [Theme.saffron]
        radius: 20

        Label {
            anchors.centerIn: parent
            width: parent.width - 20
            text: qsTrId("housead.badge")
            size: 36
            color: Theme.ink
        }
    }
    // Where the close button will be, until it is.
    Label {
        objectName: "HouseAd.closeIn"
        anchors { left: badge.right; right: parent.right; leftMargin: 40; rightMargin: 40 }
        anchors.verticalCenter: close.verticalCenter
        visible: root.ad.closeIn > 0
        text: qsTrId("ads.closeIn").arg(root.ad.closeIn)
        align: Text.AlignRight
        color: Theme.mist
    }
    Button {
        id: close
        objectName: "HouseAd.close"
        anchors { right: parent.right; top: parent.top; margins: 40 }
        width: 110
        height: 110
        visible: root.ad.closeShown
        tone: Theme.grey
        icon: "icons/close"
        onClicked: root.ad.ClickCloseAd()
    }
}
