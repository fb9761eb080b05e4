import QtQuick
import Zidu.Platform
import Zidu.Progression

// The level, and the experience gathered in it, in numbers.
Panel {
    implicitHeight: 200
    fill: Theme.ownPanel
    shadow: 6

    LevelUpSliderView { id: slider }
    LevelUpTextsView { id: texts }

    LevelStar {
        id: star
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        width: 148
        text: texts.level
    }
    Label {
        anchors { left: bar.left; bottom: bar.top; bottomMargin: 12 }
        text: qsTrId("level.number").arg(texts.level)
        size: 48
    }
    Label {
        anchors { right: bar.right; bottom: bar.top; bottomMargin: 16 }
        text: slider.maxXp ? qsTrId("level.max") : texts.xpText
        size: 36
        color: Theme.pale
    }
    ProgressBar {
        id: bar
        anchors { left: star.right; right: parent.right; bottom: parent.bottom; leftMargin: 24; rightMargin: 40; bottomMargin: 40 }
        height: 46
        value: slider.currentXp / slider.currentMaxXp
    }
}
