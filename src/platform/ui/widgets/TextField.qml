import QtQuick
import Zidu.Platform

// One line for the player to type, on paper.
Plate {
    id: root

    property alias text: input.text
    // Pure green or red mark what was typed as right or wrong; the paper shows them in tones of the
    // theme, which read on it.
    property color textColor: Theme.ink
    property alias maximumLength: input.maximumLength
    property string placeholder
    property int size: 48

    signal accepted

    implicitHeight: 112
    fill: Theme.paper
    radius: 28
    rim: input.activeFocus ? Theme.gilt : [Theme.line]
    rimWidth: 5
    // A hidden field must not keep the keyboard, nor its cursor blinking.
    onVisibleChanged: input.focus = false

    Label {
        anchors.fill: input
        visible: input.text === "" && !input.activeFocus
        text: root.placeholder
        size: root.size
        color: Theme.grey.face[1]
    }
    FontMetrics { id: metrics; font: input.font }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
        clip: true
        color: Qt.colorEqual(root.textColor, "#00ff00") ? Theme.teal.lip
             : Qt.colorEqual(root.textColor, "#ff0000") ? Theme.pomegranate : root.textColor
        font.pixelSize: root.size
        horizontalAlignment: TextInput.AlignHCenter
        // Placed by its baseline, as a Label is: centring would lift Persian's taller line.
        topPadding: height / 2 + root.size * 0.35 - metrics.ascent
        bottomPadding: -topPadding
        selectionColor: Theme.sky
        inputMethodHints: Qt.ImhNoPredictiveText
        onAccepted: {
            focus = false;
            root.accepted();
        }
    }
}
