import QtQuick
import Zidu.Platform

// A reward on its lane: its picture, or a box whose lid lifts now and then for a reward of several
// payouts, and its amount. A tap asks about it.
Item {
    id: picture

    // The lane's name, with which the names of its parts begin.
    required property string lane
    property string icon
    property bool box: false
    property string amount
    property bool amountShown: true

    signal tapped()

    objectName: lane + ".reward"
    width: 200
    height: 150

    Art {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 112
        height: 112
        visible: !picture.box
        key: picture.icon
    }
    Clip {
        objectName: picture.lane + ".box"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -14 }
        width: 140
        height: 140
        visible: picture.box
        key: "progression/box"
        loop: true
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: picture.amountShown
        text: picture.amount
        size: 36
    }
    TapArea { onTapped: picture.tapped() }
}
