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

    // The first showing makes the rows; the plane flies only once they exist.
    onShownChanged: if (shown) pass.MakeRows()

    // Any touch closes the rewards' pop-ups, before it goes on to what it touched.
    MouseArea {
        anchors.fill: parent
        z: 10
        onPressed: mouse => {
            for (let i = 0; i < tiles.count; ++i)
                tiles.itemAt(i).closePopUps();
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
    ScrollArea {
        id: trackArea
        objectName: "TilePass.track"
        anchors { left: parent.left; right: parent.right; top: lanes.bottom; bottom: claimAll.top }
        anchors { leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 12; bottomMargin: 24 }
        contentHeight: rows.height

        // The first tile at the bottom, so that the plane climbs; room above the last one.
        Item {
            id: rows

            readonly property real pitch: 234

            width: trackArea.width
            height: pass.tiles > 0 ? pass.tiles * pitch + 60 : 0

            Repeater {
                id: tiles
                model: pass.tiles

                TilePassRow {
                    y: rows.height - (index + 1) * rows.pitch
                    width: rows.width
                    pitch: rows.pitch
                    plane: planeArt
                    track: trackArea
                }
            }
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
}
