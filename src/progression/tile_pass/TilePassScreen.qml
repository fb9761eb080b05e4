import QtQuick
import Zidu.Platform
import Zidu.Progression
import Zidu.Shell

// The pass's own screen: the track of tiles from the first upwards, each row with its free reward
// on one side and its paid one on the other, the plane on the tile it stands on.
Page {
    id: root

    category: "Landing"
    name: "TilePass"

    TilePassView { id: pass }
    // The first showing makes the rows under the track from their template; the plane flies only
    // once they exist.
    TilePassReferences {
        tilePassRewardParent: rows
        plane: planeArt
        tilePassScrollRect: trackArea
    }

    // Any touch closes the rewards' pop-ups, before it goes on to what it touched.
    MouseArea {
        anchors.fill: parent
        z: 10
        onPressed: mouse => {
            for (let i = 0; i < rows.children.length; ++i) {
                const row = rows.children[i];
                if (row.closePopUps)
                    row.closePopUps();
            }
            mouse.accepted = false;
        }
    }

    Button {
        objectName: "TilePass.back"
        anchors { left: parent.left; leftMargin: Theme.margin }
        y: Theme.topBarHeight + 36
        tone: Theme.blue
        icon: "icons/back"
        transform: Scale { origin.x: 50; xScale: Ui.rightToLeft ? -1 : 1 }
        onClicked: Ui.Back()
    }
    Heading {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + 24
        width: 740
        height: 100
        text: qsTrId("tilePass.title")
    }
    Label {
        objectName: "TilePass.timeLeft"
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom }
        text: qsTrId("tilePass.left").arg(timer.daysLeft).arg(timer.hoursLeft)
        size: Theme.captionSize
        color: Theme.mist

        TilePassTimerView { id: timer }
    }
    Row {
        id: lanes
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        y: Theme.topBarHeight + 176
        height: 90

        Label {
            width: (parent.width - 140) / 2
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("tilePass.free")
            color: Theme.pale
        }
        Item { width: 140; height: 1 }
        // The passes for sale: VIP first, then super VIP, and once both are held its mark.
        Item {
            width: (parent.width - 140) / 2
            height: 90

            Button {
                objectName: "TilePass.vipShop"
                anchors.fill: parent
                visible: !pass.vip && !pass.superVip
                tone: Theme.purple
                icon: "icons/lock"
                text: qsTrId("tilePass.vip")
                onClicked: Signals.Send(Signals.TilePassVIPShop)
            }
            Button {
                objectName: "TilePass.superVipShop"
                anchors.fill: parent
                visible: pass.vip && !pass.superVip
                tone: Theme.gold
                icon: "icons/crown"
                tintIcon: false
                text: qsTrId("tilePass.superVip")
                onClicked: Signals.Send(Signals.TilePassVIPShop)
            }
            Row {
                objectName: "TilePass.superVipHeld"
                anchors.centerIn: parent
                visible: pass.superVip
                spacing: 12

                Art {
                    width: 72
                    height: 72
                    key: "icons/crown"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("tilePass.superVip")
                    color: Theme.saffron
                }
            }
        }
    }
    // The fuel towards the next tile.
    Item {
        id: fuelRow
        anchors { left: parent.left; right: parent.right; top: lanes.bottom; margins: Theme.margin }
        anchors.topMargin: 18
        height: 64

        TilePassCountView { id: count }

        Art {
            id: fuelIcon
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 64
            height: 64
            key: "icons/fuel"
        }
        ProgressBar {
            anchors { left: fuelIcon.right; right: next.left; verticalCenter: parent.verticalCenter }
            anchors { leftMargin: 14; rightMargin: 20 }
            height: 44
            value: count.slider

            Label {
                objectName: "TilePass.fuelCount"
                anchors.centerIn: parent
                text: qsTrId("tilePass.fuel").arg(count.fuel).arg(count.cost)
                size: Theme.captionSize
            }
        }
        Label {
            id: next
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: qsTrId("tilePass.nextTile").arg(count.nextReward)
            size: Theme.captionSize
            color: Theme.pale
        }
    }
    ScrollArea {
        id: trackArea
        objectName: "TilePass.track"
        anchors { left: parent.left; right: parent.right; top: fuelRow.bottom; bottom: claimAll.top }
        anchors { leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 12; bottomMargin: 24 }
        contentHeight: rows.height

        // The rows, in tile order, from the first at the foot up to the room after the last.
        Item {
            id: rows
            objectName: "TilePass.rows"

            width: trackArea.width
            height: childrenRect.height
        }
    }
    // Stands on the tile it was last put on.
    Art {
        id: planeArt
        objectName: "TilePass.plane"
        width: 112
        height: 112
        visible: pass.tiles > 0
        key: "progression/plane"
        antialiasing: true
    }
    Button {
        id: claimAll
        objectName: "TilePass.claimAll"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: 560
        height: 150
        visible: pass.anyClaimable
        text: qsTrId("tilePass.claimAll")
        onClicked: pass.ClaimAll()
    }
    // With nothing to claim, the way to more fuel.
    Button {
        objectName: "TilePass.play"
        anchors.fill: claimAll
        visible: !pass.anyClaimable
        tone: Theme.teal
        text: qsTrId("tilePass.play")
        onClicked: Signals.Send(Signals.ShowOfflineMaps)
    }
}
