import QtQuick
import Zidu.Economy
import Zidu.Platform

// The local player's avatar in its frame.
Item {
    id: root

    // Pictures to show in the place of those that are worn.
    property string triedAvatar
    property string triedFrame
    readonly property string avatar: triedAvatar || worn.avatar
    readonly property string frame: triedFrame || worn.frame

    UserProfileView { id: worn }
    Art { anchors.fill: parent; key: root.avatar }
    Art { anchors.fill: parent; key: root.frame }
}
