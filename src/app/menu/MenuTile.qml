import QtQuick
import Zidu.Platform

// A button of the main menu's row, whose width it shares evenly with the others that are visible.
Button {
    readonly property int tiles: Math.max(1, parent.visibleChildren.length)

    width: (parent.width - Theme.gutter * (tiles - 1)) / tiles
    height: 164
    radius: Theme.panelRadius
    tone: Theme.blue
    tintIcon: false
    iconSize: 112
    textSize: 46
}
