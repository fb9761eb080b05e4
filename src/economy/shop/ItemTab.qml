import QtQuick
import Zidu.Economy
import Zidu.Platform

// One store's tiles, under the deck that they fill, if any.
Item {
    id: root

    required property string store
    readonly property bool phrases: store === "chat"

    ShopTabView { id: tab; store: root.store }

    Loader {
        id: deck
        x: Theme.margin
        y: active ? 12 : 0
        width: root.width - 2 * x
        active: root.phrases || root.store === "emote"
        sourceComponent: DeckPanel { phrases: root.phrases }
    }
    TileGrid {
        id: grid
        objectName: "Shop.tiles"
        anchors.topMargin: deck.active ? deck.y + deck.height + 12 : 0
        columns: root.phrases || root.store === "avatar" || root.store === "frame" ? 2 : 3
        cellHeight: root.phrases ? 280 : 432
        model: tab.items
        delegate: ShopTile {
            required property string modelData
            required property int index

            itemKey: modelData
            pictured: index < tab.pictured
            width: grid.cellWidth
            height: grid.cellHeight
        }
    }
}
