import QtQuick
import Zidu.Platform

// A player's name, ringed in the colour of their team.
Item {
    id: root

    property alias text: label.text
    property bool ownTeam
    property bool lit: false

    width: 190
    height: 54

    Plate {
        anchors.fill: parent
        radius: height / 2
        fill: root.lit ? Theme.gold.face : [Theme.night, Theme.ink]
        rim: [root.lit ? Theme.pale : root.ownTeam ? Theme.turquoise : Theme.pomegranate]
        rimWidth: 4
        shadow: 5
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        verbatim: true
        size: 32
        color: root.lit ? Theme.gold.label : Theme.ivory
    }
}
