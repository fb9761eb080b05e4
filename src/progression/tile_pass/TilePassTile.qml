import QtQuick
import Zidu.Platform
import Zidu.Progression

// What the pass's entry on the main menu shows: the fuel towards the next tile and the time left.
Item {
    readonly property alias status: status

    TilePassButtonView { id: status }

    Art {
        id: icon
        anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
        width: 76
        height: 76
        key: "icons/fuel"
    }
    Column {
        anchors { left: icon.right; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: 14; rightMargin: 22 }
        spacing: 2

        Label {
            width: parent.width
            align: Text.AlignLeft
            text: qsTrId("tilePass.title")
            size: 38
        }
        Label {
            objectName: "TilePass.countdown"
            width: parent.width
            align: Text.AlignLeft
            text: qsTrId("tilePass.left").arg(status.daysLeft).arg(status.hoursLeft)
            size: 24
        }
        ProgressBar {
            width: parent.width
            height: 38

            value: status.cost > 0 ? status.fuel / status.cost : 1

            Label {
                objectName: "TilePass.fuel"
                anchors.centerIn: parent
                text: status.cost > 0 ? qsTrId("tilePass.fuel").arg(status.fuel).arg(status.cost)
                                      : qsTrId("tilePass.done")
                size: 24
            }
        }
    }
}
