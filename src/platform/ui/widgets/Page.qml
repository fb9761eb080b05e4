import QtQuick
import Zidu.Platform

// A whole screen. It is mirrored in Persian unless `mirrored` says otherwise.
UiView {
    id: root

    property bool mirrored: Ui.rightToLeft
    property alias background: ground.key

    objectName: name
    anchors.fill: parent
    // The screen that leaves stays whole beneath the one that fades in.
    z: shown ? 1 : 0
    opacity: shown ? presence : 1
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    Art {
        id: ground
        anchors.fill: parent
        key: "ui/ground"
    }
}
