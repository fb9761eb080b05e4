import QtQuick
import Zidu.Platform

Notice {
    category: "Popup"
    name: "NoInternet"
    title: qsTrId("noInternet.title")
    icon: "icons/wifi_off"
    text: qsTrId("noInternet.text")
}
