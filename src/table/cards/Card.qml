import QtQuick
import Zidu.Platform
import Zidu.Table

// 52 of these are made for every hand, so it holds as little as it can.
CardViewScript {
    id: card

    width: 200
    height: 280

    Art {
        x: -40 + 26 * card.elevation
        y: -40 + 36 * card.elevation
        width: 280
        height: 360
        visible: card.elevation > 0
        opacity: card.elevation
        key: "table/card_shadow"
    }
    // The face or a back, turning with the card.
    component Side: Art {
        x: -8
        y: -8
        width: 216
        height: 296
        transform: Scale { origin.x: 108; xScale: card.flatness }
    }

    Side {
        key: card.showsFace ? card.cardSprite : card.cardBack
        // Other players' cards show their faces only when played, one at a time, and show their
        // holder's back from the first frame they leave the deck.
        upcoming: card.revealed ? (card.showsFace ? "" : card.cardSprite) : card.holderBack
    }
    Side {
        visible: card.formerBackOpacity > 0 && !card.showsFace
        opacity: card.formerBackOpacity
        key: card.formerBack
    }
    // Laid over the picture, which would otherwise be painted anew for each look.
    Art {
        x: -40
        y: -40
        width: 280
        height: 360
        visible: card.flatness === 1 && card.showsFace && (card.dark || card.highlight || card.picked)
        key: card.picked ? "table/card_picked" : card.highlight ? "table/card_winning" : "table/card_shade"
    }
}
