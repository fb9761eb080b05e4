import QtQuick
import Zidu.Platform

ScrollGrid {
    anchors { fill: parent; leftMargin: Theme.gutter; rightMargin: Theme.gutter }
    topMargin: 8
    // The selected tab of the bar below reaches this far into the page.
    bottomMargin: 56
    cacheBuffer: 0
}
