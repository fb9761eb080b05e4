import Zidu.Platform

// A level's number on a gilt star.
Art {
    property alias text: number.text

    width: 64
    height: width
    key: "progression/level_star"

    Label {
        id: number
        anchors.centerIn: parent
        width: parent.width * 0.66
        size: parent.width * 0.46
        color: Theme.gold.label
    }
}
