import QtQuick
import Zidu.Platform

// Shows an icon, a text or both; children lie on its face and sink with it.
Item {
    id: root

    default property alias content: face.data
    property string text
    property int textSize: Math.min(Theme.buttonSize, face.height * 0.5)
    property string icon
    property real iconSize: face.height * (text ? 0.56 : 0.62)
    // Glyphs take the label's colour; a picture with colours of its own sets this to false.
    property bool tintIcon: true
    property Tone tone: Theme.gold
    // Greys it out. It is not `enabled`, which every hiding view turns off.
    property bool available: true
    property alias cue: area.cue
    property real radius: Math.min(48, height * 0.28)

    readonly property Tone shownTone: available ? tone : Theme.grey
    readonly property int lip: Math.max(7, Math.min(18, height / 10))

    signal clicked

    implicitWidth: text ? 560 : implicitHeight
    implicitHeight: text ? 140 : 100

    Plate {
        anchors.fill: parent
        fill: [root.shownTone.lip]
        radius: root.radius
        rim: [Theme.ink]
        rimWidth: 5
        shadow: root.lip * 0.7
    }

    Plate {
        id: face
        x: 2
        y: area.containsPress ? root.lip - 2 : 2
        width: root.width - 4
        height: root.height - root.lip - 2
        fill: root.shownTone.face
        radius: root.radius - 2
        gloss: true

        Row {
            anchors.centerIn: parent
            spacing: root.textSize * 0.4

            Art {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                width: root.iconSize
                height: root.iconSize
                key: root.icon
                tint: root.tintIcon ? root.shownTone.label : "transparent"
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.text !== ""
                width: Math.min(implicitWidth, face.width - root.radius - (root.icon ? root.iconSize * 1.4 : 0))
                text: root.text
                size: root.textSize
                color: root.shownTone.label
            }
        }
    }

    TapArea {
        id: area
        enabled: root.available
        onTapped: root.clicked()
    }
}
