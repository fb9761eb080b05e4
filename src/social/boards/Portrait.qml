import QtQuick
import Zidu.Platform

// An avatar in its frame.
Item {
    property string avatar
    property string frame

    Art { anchors { fill: parent; margins: parent.width * 0.12 } key: parent.avatar }
    Art { anchors.fill: parent; key: parent.frame }
}
