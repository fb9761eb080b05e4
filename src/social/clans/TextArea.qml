import QtQuick
import Zidu.Platform
import Zidu.Social

// A few lines for the player to type, on paper. What is typed stays plain text.
Plate {
    id: root

    property alias text: input.text
    property string placeholder
    property int size: Theme.captionSize + 6

    implicitHeight: 240
    fill: Theme.paper
    radius: 28
    rim: input.activeFocus ? Theme.gilt : [Theme.line]
    rimWidth: 5
    onVisibleChanged: input.focus = false

    Label {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28 }
        visible: input.text === "" && !input.activeFocus
        text: root.placeholder
        size: root.size
        color: Theme.grey.face[1]
        align: Text.AlignLeft
    }
    TextEdit {
        id: input
        anchors { fill: parent; margins: 28 }
        clip: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        color: Theme.ink
        font.pixelSize: root.size
        selectionColor: Theme.sky
        inputMethodHints: Qt.ImhNoPredictiveText
    }
    // A tap opens the typing with the text selected; once open, taps place the cursor.
    TapArea {
        id: opener
        enabled: !handler.isKeyboardOpen
        cue: Ui.NoCue
    }
    ClanInputHandler {
        id: handler
        inputField: input
        myBtn: opener
    }
}
