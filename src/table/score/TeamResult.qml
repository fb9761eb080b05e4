import QtQuick
import Zidu.Platform
import Zidu.Table

// One team on the result screen: its two players and its hand points.
Panel {
    id: root

    property var team
    property bool own
    property bool winner

    width: 1008
    height: winner ? 300 : 262
    fill: own ? Theme.ownPanel : Theme.panel
    rim: winner ? Theme.gilt : [Theme.sky]

    Row {
        anchors { left: parent.left; leftMargin: 44; verticalCenter: parent.verticalCenter }
        spacing: 24

        Repeater {
            model: root.team.players

            Item {
                required property var modelData

                width: 280
                height: root.height - 36

                Portrait {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.height - 26
                    avatar: parent.modelData.avatar
                    frame: parent.modelData.frame
                }
                NamePlate {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 230
                    text: parent.modelData.name
                    ownTeam: root.own
                }
            }
        }
    }
    Plate {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 32 }
        width: 290
        radius: 28
        fill: ["#70070D2B"]

        Label {
            y: 10
            width: parent.width
            text: root.own ? qsTrId("table.us") : qsTrId("table.them")
            color: root.own ? Theme.teal.face[0] : Theme.rose
        }
        Heading {
            anchors { centerIn: parent; verticalCenterOffset: 28 }
            text: root.team.points ?? ""
            size: root.winner ? 150 : 120
            fill: root.winner ? Theme.gilt : [Theme.ivory, Theme.mist]
        }
    }
}
