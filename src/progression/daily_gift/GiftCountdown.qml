import QtQuick
import Zidu.Economy
import Zidu.Progression

GiftFact {
    readonly property alias view: view

    // The timer writes days and hours in English.
    text: view.text.replace(/(\d+)d 0?(\d+)h/, qsTrId("gift.daysAndHours").arg("$1").arg("$2"))

    TextTimerView { id: view }
}
