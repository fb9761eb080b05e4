import QtQuick
import Zidu.Match
import Zidu.Platform

// The whole arch is the toggle, or the way to the offer while none is owned.
BoosterView {
    id: root

    signal toggled
    signal buyRequested

    width: 492
    height: 800
    scale: area.containsPress ? 0.97 : 1

    Panel {
        anchors.fill: parent
        rise: width / 3
        fill: root.selected ? Theme.ownPanel : Theme.tile
        rim: root.selected ? Theme.gilt : [Theme.sky, Theme.line]
        rimWidth: root.selected ? 8 : 5
    }
    TapArea {
        id: area
        enabled: root.canToggle || buy.visible
        cue: root.canToggle ? Ui.CheckBoxCue : Ui.ButtonCue
        onTapped: root.canToggle ? root.toggled() : root.buyRequested()
    }
    Art {
        anchors.centerIn: picture
        width: 460
        height: 460
        key: "ui/glow"
        opacity: root.selected ? 0.9 : 0.35
    }
    Art {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 300
        height: 300
        key: "items/" + root.itemKey
    }
    Column {
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        y: 440

        Label {
            width: parent.width
            text: qsTrId("item." + root.itemKey)
            size: 48
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 340
            text: qsTrId("boosters.effect." + root.itemKey)
            size: 32
            lines: 3
            color: root.selected ? Theme.pale : Theme.mist
        }
    }

    Well {
        id: holder
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 30 }
        height: 112
        visible: root.timed || root.count > 0

        Art {
            id: clock
            objectName: root.objectName + ".timed"
            anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
            visible: root.timed
            width: visible ? 60 : 0
            height: 60
            key: "icons/clock"
            tint: Theme.saffron
        }
        Label {
            anchors { left: clock.right; right: tick.left; margins: 14; verticalCenter: parent.verticalCenter }
            text: root.timed ? qsTrId("boosters.running")
                : root.selected ? qsTrId("boosters.selected") : qsTrId("boosters.owned").arg(root.count)
            size: 38
            color: root.selected ? Theme.saffron : Theme.ivory
            align: Text.AlignLeft
        }
        Plate {
            id: tick
            anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
            width: 76
            height: 76
            radius: 22
            fill: root.selected ? Theme.gold.face : [Theme.night]
            rim: [root.selected ? Theme.pale : Theme.sky]
            rimWidth: 5

            Art {
                anchors { fill: parent; margins: 14 }
                visible: root.selected
                key: "icons/check"
                tint: Theme.gold.label
            }
        }
    }
    Button {
        id: buy
        objectName: root.objectName + ".buy"
        anchors.fill: holder
        visible: !holder.visible
        tone: Theme.teal
        icon: "icons/plus"
        text: qsTrId("boosters.get")
        textSize: 44
        onClicked: root.buyRequested()
    }
}
