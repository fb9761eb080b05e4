/*
 * Turns what a player wants to do at the table into mouse events at canvas points.
 * CardsReadyToPlay and CanPickTrump read the client's state and scene to tell whether a move is
 * possible, and PlayCard and PickTrump carry it out without checking that again.
 */
#include "support/harness/table_hands.h"

#include "platform/ui/stage.h"
#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/players.h"
#include "shell/components/turns.h"
#include "table/cards/card_view_script.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

// The point in canvas coordinates where a card is dropped or the table tapped.
constexpr QPointF kFelt{540, 930};
constexpr int kDragFrames = 4;

CardViewScript& CardOf(Client& client, int cardId) {
    // Card ids start at 1, so card 1 sits at index 0.
    return *ZiduViewService::instance(client.engine()).cards.at(cardId - 1);
}

QString TrumpButton(ZiduType trump) { return "Trump." + QString::number(static_cast<int>(trump)); }

}  // namespace

std::vector<int> CardsReadyToPlay(Client& client) {
    if (!client.contexts().game.Has<CanSetInput>()) {
        return {};
    }
    const Engine::Scope scope(client.engine());
    std::vector<int> ready;
    for (const CardViewScript* card : ZiduViewService::instance().cards) {
        const GameEntity entity = card->entity();
        // A single own card that is not yet settled in the hand empties the whole answer, because
        // its neighbours may still shift under the mouse.
        if (entity.Has<HandState>() && IsOwnCard(entity) &&
            (!entity.Has<InHandCard>() || card->IsMoving())) {
            return {};
        }
        if (entity.Has<HandState, EnableCardHitArea>()) {
            ready.push_back(card->index());
        }
    }
    return ready;
}

QPointF GripOf(Client& client, int cardId) {
    // The point is given in the card's own coordinates; mapping it takes the card's present
    // position and rotation into account.
    return CardOf(client, cardId).mapToItem(&Stage::instance(client.engine()).canvas(), {32, 120});
}

void PlayCard(Simulation& simulation, Client& client, int cardId, PlayGesture gesture) {
    const QPointF grip = GripOf(client, cardId);
    // Read before any input, which may change it. A card that is already lifted needs just one
    // more tap, whichever of the tap gestures was asked for.
    const bool lifted = CardOf(client, cardId).picked();
    if (gesture == PlayGesture::Drag) {
        client.Press(grip);
        for (int frame = 1; frame <= kDragFrames; ++frame) {
            // Moves in equal parts: from x = 140 the four frames reach 240, 340, 440 and 540, so
            // the last one is exactly on the felt.
            client.Move(grip + (kFelt - grip) * frame / kDragFrames);
            simulation.Step();
        }
        client.Release(kFelt);
    } else if (lifted) {
        client.TapAt(grip);
    } else if (gesture == PlayGesture::DoubleTap) {
        client.TapAt(grip);
        client.TapAt(grip);
    } else {
        client.TapAt(grip);
        // Gives the game a frame to deal with the first tap before the table is tapped.
        simulation.Step();
        client.TapAt(kFelt);
    }
    simulation.Step();
}

bool CanPickTrump(Client& client) {
    // Looking through the scene is slow, and the choice is rare.
    if (!client.contexts().game.Holder<Self>().Has<MustSetZidu>()) {
        return false;
    }
    const QQuickItem* button = client.Find(TrumpButton(ZiduType::spades));
    // Spades stands in for all the trump buttons. Full opacity means that the view has finished
    // fading in.
    return button != nullptr && button->isEnabled() && button->property("available").toBool() &&
           client.Item("SelectZiduView").opacity() == 1;
}

void PickTrump(Client& client, ZiduType trump) {
    client.TapAt(client.CentreOf(client.Item(TrumpButton(trump))));
}

}  // namespace zidu
