import QtQuick
import Zidu.Platform

// Shows how far a list is scrolled, when there is more of it than fits.
Rectangle {
    required property Flickable list

    parent: list
    x: LayoutMirroring.enabled ? 4 : list.width - width - 4
    visible: list.visibleArea.heightRatio < 1
    y: list.visibleArea.yPosition * list.height
    width: 8
    height: list.visibleArea.heightRatio * list.height
    radius: 4
    color: Theme.mist
    opacity: list.moving ? 0.7 : 0.25
}
