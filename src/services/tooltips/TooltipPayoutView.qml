import QtQuick
import Zidu.Platform

Row {
    property alias icon: image.key
    property alias text: amount.text

    spacing: 20

    Art {
        id: image
        width: 84
        height: 84
    }
    Label {
        id: amount
        height: image.height
        size: 46
        color: Theme.night
    }
}
