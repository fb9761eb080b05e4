import QtQuick
import Zidu.Platform

// What lies behind it cannot go on, so its only way out is the button's.
Notice {
    category: "Popup"
    name: "ConnectionProblem"
    title: qsTrId("connectionProblem.title")
    icon: "icons/wifi_off"
    text: qsTrId("connectionProblem.text")
    buttonText: qsTrId("connectionProblem.menu")
    closable: false
    handlesBack: true
    onBackRequested: confirmed()
}
