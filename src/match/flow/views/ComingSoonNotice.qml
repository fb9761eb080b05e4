import QtQuick
import Zidu.Platform

Notice {
    category: "Popup"
    name: "ComingSoon"
    title: qsTrId("comingSoon.title")
    icon: "icons/lock"
    text: qsTrId("comingSoon.text")
}
