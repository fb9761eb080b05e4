import QtQuick
import Zidu.Platform
import Zidu.Table

// Lies over the table: the chat's button, and a bubble for each seat.
Item {
    id: root

    signal pickerRequested

    anchors.fill: parent

    Button {
        objectName: "Table.chat"
        x: 932
        y: 1766
        width: 112
        height: 118
        tone: Theme.teal
        icon: "icons/chat"
        available: !own.feel.playing
        onClicked: root.pickerRequested()
    }

    ChatBubble { id: own; slot: 1; tip: Qt.point(10, -72); maxWidth: 800 }
    ChatBubble { slot: 2; tip: Qt.point(60, -110); leftward: true; reach: 110 }
    ChatBubble { slot: 3; tip: Qt.point(108, 34); reach: 30 }
    ChatBubble { slot: 4; tip: Qt.point(-60, -110); reach: 110 }
}
