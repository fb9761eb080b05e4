import QtQuick
import Zidu.Platform
import Zidu.Progression

Popup {
    id: root

    // Kept by the scene, for the menu's button.
    required property CardGameDailyGiftStatusView status

    category: "Popup"
    name: "CardDailyGift"
    title: qsTrId("gift.title")
    panelWidth: 980

    // The board's file is loaded as the popup first shows, not with the scene that holds it.
    Loader {
        id: board

        width: parent.width
        height: 1420
        active: root.visible
        source: "GiftBoard.qml"
    }
    Binding { target: board.item; property: "available"; value: root.status.available }
    Binding { target: board.item; property: "hasStreak"; value: root.status.streak > 0 }
    Connections {
        target: board.item
        ignoreUnknownSignals: true

        function onFinished() {
            root.Hide();
        }
    }
}
