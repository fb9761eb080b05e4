import QtQuick
import Zidu.Platform

// An avatar in its frame; the face takes two thirds of the width.
Item {
    property alias avatar: face.key
    property alias frame: ring.key

    width: 200
    height: width

    Art { id: face; anchors.fill: parent }
    Art { id: ring; anchors.fill: parent }
}
