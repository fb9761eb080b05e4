import QtQuick
import Zidu.Economy
import Zidu.Platform

// The local player's avatar in its frame. A picture given for either is tried on in its place.
Item {
    id: root

    property string avatar
    property string frame

    UserProfileView { id: worn }
    Art { anchors.fill: parent; key: root.avatar || worn.avatar }
    Art { anchors.fill: parent; key: root.frame || worn.frame }
}
