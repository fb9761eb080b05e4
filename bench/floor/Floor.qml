import QtQuick

// The table with the 52 cards in a pile at its middle, dealt one at a time round the four seats,
// in the frame of 1080 × 1920 units that the game lays its scenes out in.
Item {
    id: root

    // Device pixels to one unit.
    property real pixelScale: 0.5
    property int dealt: 0

    function dealNext() {
        if (dealt < cards.count) {
            cards.itemAt(dealt).dealt = true;
            ++dealt;
        }
    }

    width: 1080
    height: 1920

    Image {
        anchors.fill: parent
        source: "qrc:/floor/art/items/background_0.svg"
        sourceSize: Qt.size(width * root.pixelScale, height * root.pixelScale)
    }
    Repeater {
        id: cards

        model: 52

        Image {
            required property int index
            property bool dealt: false
            readonly property int seat: index % 4
            // -6 to 6 from the middle of its hand.
            readonly property int place: Math.floor(index / 4) - 6
            readonly property point middle: !dealt ? Qt.point(540, 940 - index)
                : seat === 0 ? Qt.point(540 + place * 62, 1588 + place * place * 1.6)
                : seat === 1 ? Qt.point(836 + place * 11, 854)
                : seat === 2 ? Qt.point(540 + place * 11, 332)
                : Qt.point(244 + place * 11, 854)

            x: middle.x - width / 2
            y: middle.y - height / 2
            z: dealt ? 100 + index : 52 - index
            width: 216
            height: 296
            rotation: !dealt ? 0 : seat === 0 ? place * 2.8 : place * 6
            scale: !dealt ? 0.8 : seat === 0 ? 1 : 0.38
            source: "qrc:/floor/art/cards/face_" + (index + 1) + ".svg"
            sourceSize: Qt.size(width * root.pixelScale, height * root.pixelScale)
            antialiasing: true

            Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
            Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
            Behavior on rotation { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
            Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        }
    }
}
