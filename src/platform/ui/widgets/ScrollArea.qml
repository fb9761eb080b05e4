import QtQuick
import Zidu.Platform

// Scrolls children that are laid out by hand or made from C++. Bind `contentHeight`.
Flickable {
    id: root

    flickableDirection: Flickable.VerticalFlick
    clip: true
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.flickVelocity

    ScrollMark { list: root }
}
