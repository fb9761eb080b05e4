import QtQuick
import Zidu.Platform

// Asked once, before the first ad is requested.
Rectangle {
    id: root

    required property ConsentFormView form

    objectName: "ConsentForm"
    anchors.fill: parent
    z: 2.1e9
    color: Theme.scrim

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
                onClicked: root.form.Answer(true)
            }
            Button {
                objectName: "ConsentForm.decline"
                width: parent.width
                tone: Theme.teal
                text: qsTrId("ads.consent.decline")
                onClicked: root.form.Answer(false)
            }
        }
    }
}
