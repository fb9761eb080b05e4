import Zidu.Platform

// The picture of a ZiduType, and its name. Any other number shows nothing.
Art {
    property int trump: -1
    readonly property string title: [qsTrId("table.spades"), qsTrId("table.hearts"), qsTrId("table.clubs"),
                                     qsTrId("table.diamonds")][trump] ?? ""

    height: width
    key: ["suits/spades", "suits/heart", "suits/clubs", "suits/diamonds"][trump] ?? ""
}
