import QtQuick
import Zidu.Platform

// A column of rows that scrolls. Only the rows in sight exist.
ListView {
    id: root

    spacing: Theme.gutter
    clip: true
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.flickVelocity

    ScrollMark { list: root }
}
