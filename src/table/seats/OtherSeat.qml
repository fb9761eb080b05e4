import Zidu.Platform
import Zidu.Table

SeatBase {
    id: root

    NamePlate {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        text: root.inGameNickname
        ownTeam: root.slot === 3
        lit: root.turnTimerView.acting
    }
    ProgressBar {
        objectName: root.objectName + ".time"
        anchors { horizontalCenter: parent.horizontalCenter; top: plate.bottom; topMargin: 6 }
        width: 160
        height: 22
        visible: root.turnTimerView.timed
        value: root.turnTimerView.timeLeft
    }
}
