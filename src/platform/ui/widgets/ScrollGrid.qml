import QtQuick
import Zidu.Platform

// Tiles that scroll, `columns` to a row. Only the tiles in sight exist.
GridView {
    id: root

    property int columns: 3

    cellWidth: Math.floor(width / columns)
    clip: true
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.flickVelocity

    ScrollMark { list: root }
}
