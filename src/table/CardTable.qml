import QtQuick
import Zidu.Platform
import Zidu.Table

// The seats and the thirteen piles. The cards become its children, and `z` sorts them in among the
// seats: other hands lie behind their portraits, and played cards pass over everything.
GameBorderView {
    id: root

    property alias choosingTrump: own.choosingTrump

    component SmallHand: CardsPile {
        required property Item seat

        x: seat.x
        y: seat.y - 76
        z: 200
        scale: 0.38
        arcWidth: 2.1
        arcHeight: 0.42
        maxCardAngle: 13
        yPerCard: 0
        moveDuration: 0.4
    }
    component Played: CardsPile {
        z: 600
        scale: 0.87
        arcHeight: 0
        moveDuration: 0.3
    }
    // One card shows for each trick.
    component Won: CardsPile {
        z: 10
        scale: 0.28
        arcWidth: 2.6
        arcHeight: 0.2
        maxCardAngle: 1.7
        yPerCard: 0
        moveDuration: 0.35
        faceDown: true
        drawEvery: 4
    }

    anchors.fill: parent
    cardTemplate: Card {}
    deck: CardsPile {
        parent: root
        x: 540
        y: 940
        z: 100
        scale: 0.8
        arcHeight: 0
        maxCardAngle: 0
        yPerCard: 0.004
        faceDown: true
        drawEvery: 7
    }

    MoveToHandView {}
    SelectableAreaView { objectName: "Table.area"; x: 0; y: 400; width: root.width; height: 940 }
    Art {
        objectName: "Table.ownPlace"
        x: played1.x - width / 2
        y: played1.y - height / 2
        width: 174
        height: 244
        visible: own.acting && !own.choosingTrump
        key: "table/place"

        Art { anchors.centerIn: parent; width: 84; height: 84; key: root.ledSuit; tint: Theme.ivory; opacity: 0.5 }
    }

    OwnSeat { id: own; slot: 1; x: 120; y: 1824; z: 500; handPile: hand1; groundPile: played1; outPile: won1 }
    OtherSeat { id: next; slot: 2; x: 836; y: 930; z: 300; handPile: hand2; groundPile: played2; outPile: won2 }
    OtherSeat { id: partner; slot: 3; x: 540; y: 408; z: 300; handPile: hand3; groundPile: played3; outPile: won3 }
    OtherSeat { id: previous; slot: 4; x: 244; y: 930; z: 300; handPile: hand4; groundPile: played4; outPile: won4 }

    CardsPile {
        id: hand1
        x: 540
        y: 1588
        z: 400
        arcWidth: (root.width - 280) / 100
        arcHeight: 0.35
        maxCardAngle: 2.8
        yPerCard: 0
        moveDuration: 0.35
    }
    SmallHand { id: hand2; seat: next }
    SmallHand { id: hand3; seat: partner }
    SmallHand { id: hand4; seat: previous }

    Played { id: played1; x: 540; y: 1196; rotation: -2 }
    Played { id: played2; x: 636; y: 950; rotation: 4 }
    Played { id: played3; x: 540; y: 704; rotation: 2 }
    Played { id: played4; x: 444; y: 950; rotation: -4 }

    Won { id: won1; x: 350; y: 1310 }
    Won { id: won2; x: 836; y: 1150 }
    Won { id: won3; x: 730; y: 566 }
    Won { id: won4; x: 244; y: 1150 }
}
