import QtQuick
import Zidu.Platform

// Its button raises confirmed(), which leads to the shop's packs.
Notice {
    category: "Popup"
    name: "NotEnoughCurrency"
    title: qsTrId("shop.notEnough.title")
    icon: "shop/coin_and_gem"
    tintIcon: false
    text: qsTrId("shop.notEnough.text")
    buttonText: qsTrId("shop.notEnough.go")
}
