import QtQuick
import Zidu.Platform
import Zidu.Progression

Popup {
    id: root

    readonly property alias status: status

    category: "Popup"
    name: "CardDailyGift"
    title: qsTrId("gift.title")
    panelWidth: 980

    CardGameDailyGiftStatusView { id: status }

    Loader {
        width: parent.width
        height: 1420
        active: root.visible
        sourceComponent: GiftBoard {
            available: root.status.available
            hasStreak: root.status.streak > 0
            onFinished: root.Hide()
        }
    }
}
