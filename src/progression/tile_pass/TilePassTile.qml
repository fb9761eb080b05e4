import QtQuick
import Zidu.Platform
import Zidu.Progression

// What the pass's entry on the main menu shows: the time left, the fuel towards the next tile,
// and that it leads on. It is built only while a season runs, as most starts have none; its view
// stays in the scene, as it hears the season come and go, and plays the sequences handed to it.
Item {
    id: root

    required property TilePassButtonView status

    anchors.fill: parent

    FeedbackPlayer {
        id: endRewards
        objectName: "EndRewardsAnimation"
        ScaleStep { target: icon; from: 1; to: 1.6; duration: 0.4; punch: true }
        HoldStep {}
        // The entry's own tile goes with what it shows.
        ScaleStep { target: root.parent; to: 0.85; duration: 0.35; ease: TweenStep.InBack }
        FadeStep { target: root.parent; to: 0; duration: 0.35 }
    }
    FeedbackPlayer {
        id: fuelWon
        objectName: "FuelAnimation"
        ScaleStep { target: icon; from: 1; to: 1.7; duration: 0.5; punch: true; ease: TweenStep.OutBack }
        RotateStep { target: icon; from: 0; to: 14; duration: 0.5; punch: true }
        ScaleStep { target: bar; from: 1; to: 1.08; duration: 0.5; delay: 0.2; punch: true }
    }
    FeedbackPlayer {
        id: badgeOpening
        objectName: "NotifOpenAnimation"
        SwitchStep { target: badge }
        ScaleStep { target: badge; to: 1; duration: 0.3; ease: TweenStep.OutBack }
    }
    FeedbackPlayer {
        id: badgeClosing
        objectName: "NotifCloseAnimation"
        ScaleStep { target: badge; to: 0; duration: 0.2; ease: TweenStep.InBack }
        HoldStep {}
        SwitchStep { target: badge; visible: false }
    }
    Component.onCompleted: {
        root.status.endRewardsAnimation = endRewards;
        root.status.fuelAnimation = fuelWon;
        root.status.notifOpenAnimation = badgeOpening;
        root.status.notifCloseAnimation = badgeClosing;
        // The badge as its sequences last left it.
        if (root.status.notifOpen) {
            badge.visible = true;
            badge.scale = 1;
        }
    }
    // The view outlives the entry, but not the scene's end.
    Component.onDestruction: {
        if (root.status) {
            root.status.endRewardsAnimation = null;
            root.status.fuelAnimation = null;
            root.status.notifOpenAnimation = null;
            root.status.notifCloseAnimation = null;
        }
    }

    Plate {
        id: emblem
        anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
        width: 104
        height: 104
        radius: 26
        fill: Theme.ownPanel
        rim: [Theme.turquoise]
        rimWidth: 5
        shadow: 4

        Art {
            id: icon
            anchors.centerIn: parent
            width: 72
            height: 72
            key: "icons/fuel"
        }
    }
    Art {
        id: onward
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 50
        height: 50
        // The arrow points back, which is left, or right when mirrored.
        rotation: Ui.rightToLeft ? 0 : 180
        key: "icons/back"
        tint: Theme.pale
    }
    Column {
        anchors { left: emblem.right; right: onward.left; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: 16; rightMargin: 12 }
        spacing: 8

        Item {
            width: parent.width
            height: title.height

            Label {
                id: title
                anchors.left: parent.left
                width: Math.min(implicitWidth, parent.width * 0.55)
                align: Text.AlignLeft
                text: qsTrId("tilePass.title")
                size: 40
            }
            Label {
                objectName: "TilePass.countdown"
                anchors { left: title.right; right: parent.right; leftMargin: 10 }
                anchors.verticalCenter: title.verticalCenter
                align: Text.AlignRight
                text: qsTrId("tilePass.left").arg(root.status.daysLeft).arg(root.status.hoursLeft)
                size: 27
                color: Theme.pale
            }
        }
        ProgressBar {
            id: bar
            width: parent.width
            height: 42

            value: root.status.cost > 0 ? root.status.fuel / root.status.cost : 1

            Label {
                objectName: "TilePass.fuel"
                anchors.centerIn: parent
                text: root.status.cost > 0 ? qsTrId("tilePass.fuel").arg(root.status.fuel).arg(root.status.cost)
                                      : qsTrId("tilePass.done")
                size: 26
            }
        }
    }
    Badge {
        id: badge
        objectName: "MainMenu.tilePassBadge"
        visible: false
        scale: 0
        text: root.status.notif
    }
}
