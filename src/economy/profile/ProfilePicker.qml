import QtQuick
import Zidu.Economy
import Zidu.Platform

// Every avatar, or every frame. Those that the player lacks are locked, and lead to the shop.
Panel {
    id: root

    property alias kind: list.kind
    property alias title: caption.text
    // Without a pick, the one that is worn is marked.
    property string pickedKey
    // The picture of the avatar that frames are tried around.
    property string wearer

    signal picked(string key)
    signal shopRequested

    height: 272
    rim: [Theme.sky]
    shadow: 8

    ProfileItemsView { id: list }

    Label {
        id: caption
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        y: 20
        size: 38
        color: Theme.pale
        align: Text.AlignLeft
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 88
        spacing: 8

        Repeater {
            model: list.items

            Well {
                id: tile

                required property string modelData
                readonly property bool marked: root.pickedKey ? root.pickedKey === modelData : entry.equipped

                objectName: "UserDetails." + modelData
                width: 154
                height: 154
                fill: marked ? Theme.ownPanel : [Theme.night]
                rim: marked ? Theme.gilt : [Theme.line]
                rimWidth: marked ? 6 : 3

                InventoryItemView { id: entry; itemKey: tile.modelData }
                Repeater {
                    model: root.kind === "Frame" ? [root.wearer, entry.picture] : [entry.picture]

                    Art {
                        required property string modelData

                        anchors { fill: parent; margins: root.kind === "Avatar" ? -20 : 6 }
                        key: modelData
                        tint: entry.owned ? "transparent" : "#900D1A4F"
                    }
                }
                Art {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
                    visible: !entry.owned
                    width: 52
                    height: 52
                    key: "icons/lock"
                    tint: Theme.pale
                }
                CheckMark {
                    anchors { right: parent.right; top: parent.top; margins: -8 }
                    visible: tile.marked
                    width: 50
                }
                TapArea {
                    cue: Ui.CheckBoxCue
                    onTapped: entry.owned ? root.picked(tile.modelData) : root.shopRequested()
                }
            }
        }
    }
}
