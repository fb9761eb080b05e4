import QtQuick
import Zidu.Platform
import Zidu.Progression

// What the pass's entry on the main menu shows: the fuel towards the next tile and the time left.
Item {
    id: root

    readonly property alias status: status

    TilePassButtonView {
        id: status

        endRewardsAnimation: FeedbackPlayer {
            objectName: "MMF_EndRewardsAnimation"
            ScaleStep { target: icon; from: 1; to: 1.6; duration: 0.4; punch: true }
            HoldStep {}
            // The entry's own tile goes with what it shows.
            ScaleStep { target: root.parent; to: 0.85; duration: 0.35; ease: TweenStep.InBack }
            FadeStep { target: root.parent; to: 0; duration: 0.35 }
        }
        fuelAnimation: FeedbackPlayer {
            objectName: "MMF_FuelAnimation"
            ScaleStep { target: icon; from: 1; to: 1.7; duration: 0.5; punch: true; ease: TweenStep.OutBack }
            RotateStep { target: icon; from: 0; to: 14; duration: 0.5; punch: true }
            ScaleStep { target: bar; from: 1; to: 1.08; duration: 0.5; delay: 0.2; punch: true }
        }
        notifOpenAnimation: FeedbackPlayer {
            objectName: "MMF_NotifOpenAnimation"
            SwitchStep { target: badge }
            ScaleStep { target: badge; to: 1; duration: 0.3; ease: TweenStep.OutBack }
        }
        notifCloseAnimation: FeedbackPlayer {
            objectName: "MMF_NotifCloseAnimation"
            ScaleStep { target: badge; to: 0; duration: 0.2; ease: TweenStep.InBack }
            HoldStep {}
            SwitchStep { target: badge; visible: false }
        }
        // A new season's entry comes back whole.
        onActiveChanged: if (active && root.parent) { root.parent.opacity = 1; root.parent.scale = 1; }
    }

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
            id: bar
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
    Badge {
        id: badge
        objectName: "MainMenu.tilePassBadge"
        visible: false
        scale: 0
        text: status.notif
    }
}
