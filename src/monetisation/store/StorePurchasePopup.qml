import QtQuick
import Zidu.Monetisation
import Zidu.Platform
import Zidu.Shell

// The store's purchase sheet. Closing it in any way cancels the purchase.
Popup {
    id: root

    category: "Popup"
    name: "StorePurchase"
    title: qsTrId("store.title")
    handlesBack: true
    onBackRequested: sheet.Cancel()

    StorePurchaseSheet { id: sheet }

    Item {
        width: root.contentWidth
        height: 300

        Art {
            anchors.centerIn: parent
            width: 460
            height: 460
            key: "ui/glow"
            opacity: 0.5
        }
        Art {
            anchors.centerIn: parent
            width: 260
            height: 240
            key: sheet.picture
        }
    }
    Label {
        objectName: "StorePurchase.product"
        width: root.contentWidth
        text: sheet.productName !== "" ? qsTrId(sheet.productName)
              : sheet.currency === "gem" ? qsTrId("store.pack.gem").arg(sheet.amount) : qsTrId("store.pack.coin").arg(sheet.amount)
        size: 56
    }
    Label {
        objectName: "StorePurchase.price"
        width: root.contentWidth
        text: qsTrId("store.price.rial").arg(sheet.price)
        size: 48
        color: Theme.saffron
    }
    // The sandbox's mark, which no real purchase would carry.
    Rectangle {
        objectName: "StorePurchase.test"
        width: root.contentWidth
        height: testText.implicitHeight + 2 * Theme.gutter
        radius: 24
        color: "transparent"
        border.color: Theme.rose
        border.width: 4

        Column {
            id: testText
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gutter
            Label {
                width: parent.width
                text: qsTrId("store.test")
                size: 40
                color: Theme.rose
            }
            Label {
                width: parent.width
                text: qsTrId("store.test.text")
                size: 30
                lines: 2
            }
        }
    }
    Button {
        objectName: "StorePurchase.confirm"
        width: root.contentWidth
        tone: Theme.teal
        text: qsTrId("store.confirm")
        onClicked: sheet.Confirm()
    }
    Button {
        objectName: "StorePurchase.cancel"
        width: root.contentWidth
        text: qsTrId("store.cancel")
        onClicked: sheet.Cancel()
    }
}
