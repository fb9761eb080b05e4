#pragma once

#include <QPointer>
#include <string>

#include "shell/component.h"

class QQuickItem;

namespace zidu {

enum class ClickedCardKind { normal = 0, scaled = 1, selected = 2 };

struct CardClickState : GameComponent<SelfAdded> {
    ClickedCardKind value{};
};
struct CardTransform : GameComponent<> {
    QPointer<QQuickItem> value;
};
// The catalog key of the design on the card's back.
struct BackCardPlayerId : GameComponent<SelfAdded> {
    std::string value;
};

struct EnableCardHitArea : GameComponent<SelfAdded, SelfRemoved> {};
struct EnableCardDragHandler : GameComponent<SelfAdded, SelfRemoved> {};
struct EnableDarkSkin : GameComponent<SelfAdded, SelfRemoved> {};
struct ActiveCardHighlight : GameComponent<SelfAdded, SelfRemoved> {};

// The id of the lifted card, which a tap on the table confirms.
struct EnableSelectableArea : GameComponent<Unique, AnyAdded, AnyRemoved> {
    int value = 0;
};
// The local player has confirmed this card.
struct MouseDownInCard : GameComponent<RemoveAtCleanup> {};
struct BeingDrag : GameComponent<> {};
struct CardDragged : GameComponent<Unique> {};
// The drag has put the played card on the table already.
struct SelectCardMovedToPile : GameComponent<Unique> {};

struct MoveToHand : GameComponent<SelfAdded, RemoveAtCleanup> {};
struct InHandCard : GameComponent<> {};
struct MoveCardFromHandToGround : GameComponent<SelfAdded, RemoveAtCleanup> {};
// The hands are laid out without the deal's animation.
struct MoveCardsInReconnect : GameComponent<Unique> {};

}  // namespace zidu
