import QtQuick
import Zidu.Platform

Notice {
    category: "Popup"
    name: "PackNotBought"
    title: qsTrId("shop.notBought.title")
    icon: "icons/shop"
    tintIcon: false
    text: qsTrId("shop.notBought.text")
}
