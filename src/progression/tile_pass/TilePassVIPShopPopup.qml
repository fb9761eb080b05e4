import QtQuick
import Zidu.Platform
import Zidu.Progression

// The sale of the paid passes. Super VIP stays on sale after VIP.
Popup {
    id: root

    category: "Popup"
    name: "TilePassVIPShop"
    title: qsTrId("tilePass.vip")

    TilePassView { id: pass }

    Label {
        width: root.contentWidth
        text: qsTrId("tilePass.vipText")
        lines: 3
    }
    Button {
        objectName: "TilePassVIPShop.vip"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        tone: Theme.purple
        available: !pass.vip && !pass.superVip
        text: qsTrId("tilePass.buyVip")
        onClicked: if (available) { pass.BuyVip(); root.Hide(); }
    }
    Button {
        objectName: "TilePassVIPShop.superVip"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        available: !pass.superVip
        text: qsTrId("tilePass.buySuperVip")
        onClicked: if (available) { pass.BuySuperVip(); root.Hide(); }
    }
}
