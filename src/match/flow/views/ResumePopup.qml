import QtQuick
import Zidu.Platform

// Offers the match that the last run left unfinished. It wants an answer, so going back gives none.
Popup {
    id: root

    signal rejoinRequested
    signal giveUpRequested

    category: "Popup"
    name: "Resume"
    title: qsTrId("resume.title")
    closable: false
    handlesBack: true

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: 180
        key: "icons/clock"
        tint: Theme.saffron
    }
    Label {
        width: root.contentWidth
        height: implicitHeight + 2 * Theme.gutter
        text: qsTrId("resume.text")
        lines: 3
    }
    Button {
        objectName: "Resume.rejoin"
        width: root.contentWidth
        text: qsTrId("resume.rejoin")
        onClicked: {
            root.Hide();
            root.rejoinRequested();
        }
    }
    Button {
        objectName: "Resume.giveUp"
        width: root.contentWidth
        height: 116
        tone: Theme.blue
        text: qsTrId("resume.giveUp")
        textSize: 46
        onClicked: root.giveUpRequested()
    }
}
