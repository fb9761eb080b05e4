import QtQuick
import Zidu.App
import Zidu.Platform

// The four aces under their arch, on a frieze. The menu and the loading screen share it.
Art {
    id: root

    width: parent.width
    height: 860
    key: "ui/menu_hero"

    Logo {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 42 }
    }
    Rectangle {
        anchors.top: parent.bottom
        width: root.width
        height: 700
        gradient: Gradient {
            GradientStop { position: 0; color: "#B0070D2B" }
            GradientStop { position: 1; color: "#00070D2B" }
        }
    }
    Art {
        anchors { bottom: parent.bottom; bottomMargin: -8 }
        width: root.width
        height: 32
        key: "ui/frieze"
    }
}
