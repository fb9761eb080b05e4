import QtQuick
import Zidu.Platform

// The niche in which the shop shows a thing.
Panel {
    property bool premium
    property bool selected

    anchors { fill: parent; margins: 11 }
    fill: selected ? Theme.ownPanel : premium ? Theme.premiumPanel : Theme.tile
    rim: selected ? Theme.gilt : [premium ? "#A98BF0" : Theme.sky]
    radius: 28
    rise: width / 3
    shadow: 8
}
