import QtQuick
import Zidu.Economy
import Zidu.Platform

Item {
    id: root

    property alias itemKey: details.itemKey
    property alias pictured: preview.active
    readonly property bool phrase: details.kind === "Chat"
    readonly property bool inDeck: phrase || details.kind === "Emote"

    objectName: "Shop." + itemKey

    ShopItemDetails { id: details }

    TileArch {
        rise: root.phrase ? 0 : 108
        premium: details.price > 0 && details.currencyIcon === "icons/gem"
        selected: details.equipped
    }
    ItemPreview {
        id: preview

        readonly property bool roomy: root.width > root.height

        anchors.horizontalCenter: parent.horizontalCenter
        y: roomy ? 34 : 60
        width: root.phrase ? root.width - 72 : height
        height: root.phrase ? 122 : roomy ? 242 : 220
        offer: details
        // The pictures come one a frame, and each fades in rather than pops up.
        opacity: status === Loader.Ready ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    Label {
        anchors { left: parent.left; right: parent.right; margins: 30; bottom: action.top; bottomMargin: 4 }
        visible: !root.phrase
        text: visible ? qsTrId(details.displayName) : ""
        size: 32
    }
    Item {
        id: action
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        width: 272
        height: 76

        Button {
            anchors.fill: parent
            visible: !details.equipped
            tone: details.owned ? Theme.blue : Theme.teal
            icon: details.owned ? "" : details.currencyIcon
            iconSize: 50
            tintIcon: false
            text: !details.owned ? details.price : root.inDeck ? qsTrId("shop.add") : qsTrId("shop.use")
            textSize: details.owned ? 34 : 40
            cue: Ui.CheckBoxCue
            onClicked: details.Select()
        }
        Well {
            anchors.fill: parent
            visible: details.equipped
            radius: 22
            rim: [Theme.saffron]

            Label {
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                text: root.inDeck ? qsTrId("shop.inDeck") : qsTrId("shop.selected")
                size: 34
                color: Theme.pale
            }
        }
    }
    CheckMark {
        anchors { right: parent.right; rightMargin: root.phrase ? 16 : 40 }
        y: root.phrase ? 14 : 60
        visible: details.equipped
    }
    TapArea {
        z: -1
        cue: Ui.CheckBoxCue
        onTapped: details.Select()
    }
}
