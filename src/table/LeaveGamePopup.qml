import QtQuick
import Zidu.Platform

Popup {
    id: root

    signal leaveConfirmed

    category: "Popup"
    name: "LeaveGame"
    title: qsTrId("table.leaveTitle")

    Label {
        width: root.contentWidth
        height: implicitHeight + 2 * Theme.gutter
        text: qsTrId("table.leaveWarning")
        lines: 4
    }
    Row {
        spacing: Theme.gutter

        Button {
            objectName: "LeaveGame.stay"
            width: (root.contentWidth - Theme.gutter) / 2
            tone: Theme.teal
            text: qsTrId("table.stay")
            onClicked: root.Hide()
        }
        Button {
            objectName: "LeaveGame.leave"
            width: (root.contentWidth - Theme.gutter) / 2
            tone: Theme.red
            text: qsTrId("table.leave")
            onClicked: {
                root.Hide();
                root.leaveConfirmed();
            }
        }
    }
}
