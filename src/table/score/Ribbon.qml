import QtQuick
import Zidu.Platform

// Good news on red silk, bad news on blue.
Art {
    property bool festive
    property alias text: heading.text
    property alias size: heading.size

    width: 1040
    height: 280
    key: festive ? "table/ribbon_red" : "table/ribbon_blue"

    Heading {
        id: heading
        anchors { centerIn: parent; verticalCenterOffset: -44 }
        width: 560
        serif: true
        fill: parent.festive ? [Theme.ivory, Theme.pale, Theme.saffron] : [Theme.ivory, Theme.mist]
        edge: parent.festive ? Theme.red.lip : Theme.ink
    }
}
