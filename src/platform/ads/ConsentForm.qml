import QtQuick
import Zidu.Platform

// Asked once, before the first ad is requested.
Rectangle {
    id: root

    objectName: "ConsentForm"
    anchors.fill: parent
    z: 2.1e9
    visible: consent.shown
    color: Theme.scrim

    ConsentFormView { id: consent }

    // Built only while it shows: most runs never show it.
    Loader {
        anchors.fill: parent
        active: consent.shown

        sourceComponent: Item {
            MouseArea { anchors.fill: parent }
            Panel {
                anchors.centerIn: parent
                width: parent.width - 120
                height: column.height + 120

                Column {
                    id: column
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 60 }
                    spacing: 40

                    Label {
                        width: parent.width
                        text: qsTrId("ads.consent.title")
                        size: Theme.titleSize
                        color: Theme.pale
                    }
                    Label {
                        width: parent.width
                        text: qsTrId("ads.consent.text")
                        lines: 6
                        color: Theme.ivory
                    }
                    Button {
                        objectName: "ConsentForm.agree"
                        width: parent.width
                        text: qsTrId("ads.consent.agree")
                        onClicked: consent.Answer(true)
                    }
                    Button {
                        objectName: "ConsentForm.decline"
                        width: parent.width
                        tone: Theme.teal
                        text: qsTrId("ads.consent.decline")
                        onClicked: consent.Answer(false)
                    }
                }
            }
        }
    }
}
