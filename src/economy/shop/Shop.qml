import QtQuick
import Zidu.Economy
import Zidu.Platform

// Only the open tab exists, and of that only the tiles in sight.
Page {
    id: root

    readonly property var tabs: [
        { store: "backCard", icon: "items/backCard_1", title: qsTrId("shop.tab.backCard") },
        { store: "avatar", icon: "items/avatar_1", title: qsTrId("shop.tab.avatar") },
        { store: "frame", icon: "items/frame_3", title: qsTrId("shop.tab.frame") },
        { store: "background", icon: "maps/0", title: qsTrId("shop.tab.background") },
        { store: "emote", icon: "items/emote1", title: qsTrId("shop.tab.emote") },
        { store: "chat", icon: "icons/chat", title: qsTrId("shop.tab.chat") },
        { store: "booster", icon: "items/booster_Xp", title: qsTrId("shop.tab.booster") },
        { store: "main", icon: "icons/coin", title: qsTrId("shop.tab.currency") }
    ]
    property string store: "backCard"

    // Opens that store's tab at its start.
    function open(tab: string) {
        store = tab;
        if (visible)
            content.setSource(tab === "main" ? "CurrencyTab.qml" : "ItemTab.qml", tab === "main" ? {} : { store: tab });
        else
            content.source = "";
    }

    category: "Landing"
    name: "Shop"
    onVisibleChanged: if (visible && !content.item) open(store)

    GoToShopAfterNotEnoughCurrencyView { onCurrencyTabRequested: root.open("main") }

    Art {
        y: Theme.topBarHeight
        width: root.width
        height: 32
        key: "ui/frieze"
    }
    Tabs {
        id: strip
        objectName: "Shop.tabs"
        x: 16
        y: Theme.topBarHeight + 50
        width: root.width - 2 * x
        height: 156
        titles: root.tabs.map(tab => tab.title)
        icons: root.tabs.map(tab => tab.icon)
        textSize: 27
        current: root.tabs.findIndex(tab => tab.store === root.store)
        onChosen: index => root.open(root.tabs[index].store)
    }
    Loader {
        id: content
        anchors { fill: parent; topMargin: strip.y + strip.height + 8; bottomMargin: Theme.tabBarHeight }
    }
}
