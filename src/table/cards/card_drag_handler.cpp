/*
 * Tells taps from drags on one card and sets its click state. Press stores the point, Move turns
 * the press into a drag once the pointer has gone far enough, and Release or Cancel ends it.
 * BeingDrag on the entity marks an accepted drag, while CardDragged on the game keeps other cards
 * from being tapped or dragged meanwhile.
 */
#include "table/cards/card_drag_handler.h"

#include <QLineF>

#include "platform/devices/haptics_player.h"
#include "shell/components/cards.h"
#include "shell/components/chat.h"
#include "shell/components/players.h"
#include "shell/components/turns.h"
#include "shell/services/audio.h"
#include "table/cards/card_config_service.h"
#include "table/cards/card_view_script.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

using enum ClickedCardKind;

// A finger that taps wanders this far.
constexpr double kDragThreshold = 0.28;

}  // namespace

void CardDragHandlerScript::Press(QPointF point) { pressedAt_ = point; }

void CardDragHandlerScript::Move(QPointF point) {
    // A move by (0.2, 0.2) is about 0.283 long and becomes a drag; one by (0.1, 0.2) is about
    // 0.224 and can still end as a tap.
    if (pressedAt_ && QLineF(*pressedAt_, point).length() > kDragThreshold) {
        hold_ = card_.pose().position - *pressedAt_;
        // The press is given up even if BeginDrag refuses, so the release that follows is no tap
        // either.
        pressedAt_.reset();
        BeginDrag();
    }
    if (card_.entity().Has<BeingDrag>() && TakesInput()) {
        card_.PlaceAt({point + hold_});
    }
}

void CardDragHandlerScript::Release() {
    if (std::exchange(pressedAt_, {})) {
        Tap();
    }
    EndDragFunction(true);
}

void CardDragHandlerScript::Cancel() {
    pressedAt_.reset();
    EndDragFunction(false);
}

void CardDragHandlerScript::Tap() {
    if (!TakesInput() || game.Has<CardDragged>() || !game.Has<Turn>()) {
        return;
    }
    const GameEntity entity = card_.entity();
    // The state before the tap picks the branches: normal becomes scaled, scaled becomes selected,
    // and selected stays while the selectable area is cleared.
    const ClickedCardKind state = entity.Get<CardClickState>().value;
    if (state == normal) {
        entity.Replace<CardClickState>(scaled);
        game.Replace<EnableSelectableArea>(card_.index());
        card_.PlayOneOf(AudioService::allSwipeCards);
    } else {
        game.Clear<EnableSelectableArea>();
    }
    if (state == scaled) {
        entity.Replace<CardClickState>(selected);
        Pulse();
    }
    if (state != selected) {
        HapticsPlayer::instance().PlayLightImpact();
    }
}

void CardDragHandlerScript::Pulse() {
    card_.ZoomTo(1.2, 0.1s);
    card_.ElevateTo(1, 0.2s);
    card_.After(0.4s, [this] {
        card_.ZoomTo(1, 0.2s);
        card_.ElevateTo(0, 0.3s);
    });
}

void CardDragHandlerScript::BeginDrag() {
    const GameEntity entity = card_.entity();
    if (!TakesInput() || !entity.Has<EnableCardDragHandler>() || game.Has<CardDragged>()) {
        return;
    }
    game.Raise<CardDragged>();
    // BeingDrag must come before the click state: the view moves a scaled card to its raised place
    // unless it is being dragged.
    entity.Raise<BeingDrag>().Replace<CardClickState>(scaled);
    turnRemoved_ = game.OnAnyRemoved<Turn>(card_, [this] { EndDragFunction(true); });
    card_.ZoomTo(1.1, 0.3s);
    card_.ElevateTo(1, 0.4s);
    card_.PlayOneOf(AudioService::allSwipeCards);
}

void CardDragHandlerScript::EndDragFunction(bool mayPlay) {
    const GameEntity entity = card_.entity();
    // The end of the turn may have ended the drag while the finger was still down; the later
    // release then stops here.
    if (!entity.Has<BeingDrag>()) {
        return;
    }
    turnRemoved_.Cancel();
    HapticsPlayer::instance().PlayLightImpact();
    game.Clear<CardDragged>();
    // Cleared before the click state is set below, so that the view is free to move the card back.
    entity.Clear<BeingDrag>();
    card_.ZoomTo(1, 0.3s);
    card_.ElevateTo(0, 0.4s);

    const GameEntity self = game.Holder<Self>();
    const bool aboveLine =
        card_.pose().position.y() > CardConfigService::instance().cardSelectedOffset;
    if (mayPlay && aboveLine && TakesInput() && self.Has<Turn, CanSetInput>()) {
        entity.Replace<CardClickState>(selected);
        game.Raise<SelectCardMovedToPile>();
        SpotOf(self).groundPile()->AddCard(card_, true);
        card_.PlayOneOf(AudioService::allDragCards);
    } else {
        // A card that was played for the player meanwhile goes to its place on the table.
        entity.Replace<CardClickState>(entity.Has<HandState>() ? scaled : normal);
    }
}

bool CardDragHandlerScript::TakesInput() const {
    return !core.Has<ChatViewShow>() && card_.entity().Has<HandState>();
}

}  // namespace zidu
