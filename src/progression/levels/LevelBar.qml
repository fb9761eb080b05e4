import QtQuick
import Zidu.Platform
import Zidu.Progression

// The level and the way to the next, small enough for the top bar.
LevelView {
    id: root

    objectName: "LevelBar"
    implicitHeight: 58
    onLevelChanged: if (visible) jump.restart()

    ProgressBar {
        anchors { left: star.horizontalCenter; right: parent.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
        height: 34
        tone: Theme.teal
        value: root.currentXp / root.currentMaxXp
    }
    LevelStar {
        id: star
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        text: root.level

        NumberAnimation on scale { id: jump; running: false; from: 1.6; to: 1; duration: 400 }
    }
}
