import QtQuick
import Zidu.Economy
import Zidu.Platform

Notice {
    category: "Popup"
    name: "DamagedSave"
    title: qsTrId("save.damaged.title")
    icon: "icons/restart"
    text: qsTrId("save.damaged.text")
    buttonText: qsTrId("save.damaged.ok")
    closable: false
}
