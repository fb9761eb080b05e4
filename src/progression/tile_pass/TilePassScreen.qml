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

    TilePassView {
        id: pass
        track: true
    }

    // The first showing makes the rows; the plane flies only once they exist.
    onShownChanged: if (shown) pass.MakeRows()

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
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + 36
        width: 740
        height: 100
        text: qsTrId("tilePass.title")
    }
    Row {
        id: lanes
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        y: Theme.topBarHeight + 160
        height: 90

        Label {
            width: (parent.width - 140) / 2
            text: qsTrId("tilePass.free")
            color: Theme.pale
        }
        Item { width: 140; height: 1 }
        Button {
            objectName: "TilePass.vipShop"
            width: (parent.width - 140) / 2
            height: 90
            tone: Theme.purple
            icon: pass.vip ? "" : "icons/lock"
            text: qsTrId("tilePass.vip")
            onClicked: if (!pass.superVip) Signals.Send(Signals.TilePassVIPShop)
        }
    }
    ScrollList {
        id: track
        objectName: "TilePass.track"
        anchors { left: parent.left; right: parent.right; top: lanes.bottom; bottom: claimAll.top }
        anchors { margins: Theme.margin }
        // The first tile at the bottom; the plane climbs.
        verticalLayoutDirection: ListView.BottomToTop
        model: pass.rows
        currentIndex: pass.plane
        highlightFollowsCurrentItem: false
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Center)

        delegate: Item {
            id: row

            required property var modelData

            width: track.width
            height: 200

            Rectangle {
                anchors.fill: parent
                radius: 28
                color: row.modelData.reached ? Theme.violet : Theme.lapis
                border.color: row.modelData.index === pass.plane ? Theme.saffron : Theme.line
                border.width: row.modelData.index === pass.plane ? 6 : 2
            }
            // The line that fills as the plane passes; its flight lasts as long as the view's.
            Rectangle {
                id: slider

                property real fill: row.modelData.reached ? 1 : 0

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 16
                height: parent.height * fill
                radius: 8
                color: Theme.saffron

                NumberAnimation on fill {
                    running: pass.flight === row.modelData.index
                    from: 0
                    to: 1
                    duration: 1000
                }
            }
            TilePassReward {
                objectName: "TilePass.free." + row.modelData.index
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: (parent.width - 140) / 2
                icon: row.modelData.freeIcon
                amount: row.modelData.freeAmount
                box: row.modelData.freeBox
                claimable: row.modelData.freeClaimable
                claimed: row.modelData.freeClaimed
                onClaim: pass.Claim(row.modelData.index, false)
            }
            Column {
                anchors.centerIn: parent
                width: 140

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80
                    height: 80
                    visible: row.modelData.index === pass.plane
                    key: "icons/fuel"
                }
                Label {
                    width: parent.width
                    text: row.modelData.index
                    size: 48
                }
            }
            TilePassReward {
                objectName: "TilePass.vip." + row.modelData.index
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: (parent.width - 140) / 2
                icon: row.modelData.vipIcon
                amount: row.modelData.vipAmount
                box: row.modelData.vipBox
                locked: !pass.vip
                claimable: row.modelData.vipClaimable
                claimed: row.modelData.vipClaimed
                onClaim: pass.Claim(row.modelData.index, true)
                onLockedTapped: Signals.Send(Signals.TilePassVIPShop)
            }
        }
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
}
