import QtQuick

// The table and a deck at its middle, dealt as the game deals after the trump is named: the
// chooser holds five cards, and each seat short of thirteen takes its next card every `moveDelay`,
// so that some twenty cards are in flight at once. A hand fans out anew with each card, its cards
// gliding to their new places; the own seat's cards turn face up on the way. All in the frame of
// 1080 × 1920 units that the game lays its scenes out in.
Item {
    id: root

    // Device pixels to one unit.
    property real pixelScale: 0.5
    // Where the pictures are read from: the art, or the floor's paintings of it kept between starts.
    property string art: "qrc:/floor/art/"
    // Rounds dealt: the own seat holds min(rounds + 5, 13) cards, every other seat min(rounds, 13).
    property int rounds: 0

    // The game's cadence: its MoveDelay, and the moveDuration of its own hand and of the others'.
    readonly property int moveDelayMs: 100
    readonly property int ownFlightMs: 350
    readonly property int otherFlightMs: 400
    readonly property int flipMs: 220
    readonly property int chooserCards: 5
    readonly property int handSize: 13
    readonly property bool done: rounds >= handSize

    function held(seat) { return Math.min(handSize, seat === 0 ? rounds + chooserCards : rounds); }
    function dealNext() { if (!done) ++rounds; }
    function gather() { rounds = 0; }

    // A side of a card, as it turns.
    component Side: Image {
        id: side

        property real flatness: 1

        x: -8
        y: -8
        width: 216
        height: 296
        sourceSize: Qt.size(width * root.pixelScale, height * root.pixelScale)
        antialiasing: true
        transform: Scale { origin.x: 108; xScale: side.flatness }
    }

    width: 1080
    height: 1920

    Image {
        anchors.fill: parent
        source: root.art + "items/background_0.svg"
        sourceSize: Qt.size(width * root.pixelScale, height * root.pixelScale)
    }
    Repeater {
        model: 52

        Item {
            id: card

            required property int index
            readonly property int seat: index % 4
            // Its turn in its seat's hand.
            readonly property int turn: Math.floor(index / 4)
            readonly property int count: root.held(seat)
            readonly property bool dealt: turn < count
            // From -6 to 6 across a full hand, from its middle.
            readonly property real place: turn - (count - 1) / 2
            readonly property bool own: seat === 0
            readonly property point middle: !dealt ? Qt.point(540, 940 - index * 0.5)
                : own ? Qt.point(540 + place * 62, 1588 + place * place * 1.6)
                : seat === 1 ? Qt.point(836 + place * 11, 854)
                : seat === 2 ? Qt.point(540 + place * 11, 332)
                : Qt.point(244 + place * 11, 854)
            readonly property int flightMs: own ? root.ownFlightMs : root.otherFlightMs
            property bool faceShown: false
            // 1 flat, 0 edge on, as the card turns.
            property real flatness: 1

            x: middle.x - width / 2
            y: middle.y - height / 2
            z: dealt ? 100 + turn : 52 - index
            width: 200
            height: 280
            rotation: !dealt ? 0 : own ? place * 2.8 : place * 6
            scale: !dealt ? 0.8 : own ? 1 : 0.38

            Component.onCompleted: faceShown = own && dealt
            onDealtChanged: {
                if (own && dealt) {
                    turning.restart();
                } else {
                    turning.stop();
                    faceShown = false;
                    flatness = 1;
                }
            }

            SequentialAnimation {
                id: turning

                NumberAnimation { target: card; property: "flatness"; to: 0; duration: root.flipMs / 2; easing.type: Easing.InSine }
                PropertyAction { target: card; property: "faceShown"; value: true }
                NumberAnimation { target: card; property: "flatness"; to: 1; duration: root.flipMs / 2; easing.type: Easing.OutSine }
            }
            // Both sides are decoded with the scene, as the game paints a face ahead while its
            // card lies face down.
            Side {
                flatness: card.flatness
                visible: !card.faceShown
                source: root.art + "items/backCard_1.svg"
            }
            Side {
                flatness: card.flatness
                visible: card.faceShown
                source: card.own ? root.art + "cards/face_" + (card.index + 1) + ".svg" : ""
            }
            Behavior on x { NumberAnimation { duration: card.flightMs; easing.type: Easing.OutQuad } }
            Behavior on y { NumberAnimation { duration: card.flightMs; easing.type: Easing.OutQuad } }
            Behavior on rotation { NumberAnimation { duration: card.flightMs; easing.type: Easing.OutQuad } }
            Behavior on scale { NumberAnimation { duration: card.flightMs; easing.type: Easing.OutQuad } }
        }
    }
}
