/*
 * Moves one card between the deck, hand, ground and out piles as components appear on its entity.
 * DeckState lays it in the deck, MoveToHand deals it to its holder, MoveCardFromHandToGround plays
 * it, and OutStatePile gathers it with its trick. GatherTrick and Sweep are coroutines that wait,
 * so they check Start again after a wait before they go on with the piles.
 */
#include "table/cards/card_pile_view.h"

#include <algorithm>

#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/services/audio.h"
#include "shell/zidu_view_service.h"
#include "table/cards/card_config_service.h"
#include "table/cards/card_view_script.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

constexpr Seconds kShuffleTime = 1.2s;
constexpr Seconds kDeckFadeTime = 0.3s;
// Above every pile.
constexpr double kGatheringZ = 900;

Seconds TrickTime() { return CardConfigService::instance().moveCardUnderSelectedCardTime; }

}  // namespace

void CardPileView::InitListener() {
    const GameEntity entity = card_.entity();
    entity.On<MoveCardFromHandToGround>(card_, [this] { OnMoveCardFromHandToGround(); });
    entity.On<GroundPileState>(card_, [this] { OnGroundPileState(); });
    entity.On<OutStatePile>(card_, [this] { OnOutStatePile(); });
    entity.On<DeckState>(card_, [this] { OnDeckState(); });
    entity.On<MoveToHand>(card_, [this] { OnMoveToHand(); });
    game.OnAny<SetEnded>(card_, [this] { card_.Run(Sweep()); });
}

void CardPileView::OnDeckState() {
    CardsPile& deck = *ZiduViewService::instance().Table().deck;
    deck.AddCard(card_, false);
    // A new deck fades in where the last hand's cards have just gone.
    card_.setOpacity(0);
    card_.Animate(kDeckFadeTime, [this](double progress) { card_.setOpacity(progress); });
    // One card alone riffles the whole deck and raises AllCardInDeck at the end; otherwise every
    // card would do both.
    if (card_.index() == kCardCount) {
        Audio().Play(AudioService::Shuffle);
        card_.Animate(kShuffleTime, [&deck](double progress) { deck.Riffle(progress); })
            .SetEase(Ease::Linear)
            .OnComplete([this] { game.Raise<AllCardInDeck>(); });
    }
}

void CardPileView::OnMoveToHand() {
    ZiduViewService::instance().Table().deck->Remove(card_);
    // InHandCard marks a card that has been dealt, so a repeated MoveToHand neither adds it again
    // nor plays the sound.
    if (!card_.entity().Has<InHandCard>()) {
        card_.entity().Raise<InHandCard>();
        Holder().handPile()->AddCard(card_, true);
        Audio().PlaySound(AudioService::DealCard);
    }
}

void CardPileView::OnMoveCardFromHandToGround() {
    Holder().groundPile()->AddCard(card_, true);
    card_.PlayOneOf(AudioService::allDragCards);
}

// A drop can lose the race against a time-out, which plays another card: the two change places.
void CardPileView::OnGroundPileState() {
    // A card on the ground pile that still has HandState was dropped there but not played by the
    // rules. Without such a card the loop changes nothing.
    const SeatView& seat = Holder();
    for (CardViewScript* dropped : seat.groundPile()->Cards()) {
        if (dropped->entity().Has<HandState>()) {
            dropped->entity().Replace<CardClickState>(ClickedCardKind::normal);
            seat.handPile()->AddCard(*dropped, true);
            seat.handPile()->SortDeck();
            seat.groundPile()->AddCard(card_, true);
        }
    }
}

void CardPileView::OnOutStatePile() {
    const bool onTable = std::ranges::any_of(ZiduViewService::instance().Table().grounds,
                                             [&](CardsPile* pile) { return pile->Holds(card_); });
    // A card that lies on no ground pile has no trick to fly with, and goes straight to the out
    // pile.
    if (const GameEntity top = game.Holder<TopCard>(); top && onTable) {
        card_.Run(GatherTrick(&dynamic_cast<CardViewScript&>(*top.Get<CardTransform>().value)));
    } else {
        Holder().outPile()->AddCard(card_, true);
    }
}

Task CardPileView::GatherTrick(const CardViewScript* winner) {
    co_await Delay(TrickTime());
    if (!game.Has<Start>()) {
        co_return;
    }
    // Only now: a last card that wins the trick was still on its way from the hand.
    const QPointF meeting = winner->pose().position;
    DeckAndHandService::instance().ClearPiles(card_);
    // The winner lies at 901 and the others at 900, so it is on top while they meet.
    card_.setZ(kGatheringZ + (winner == &card_ ? 1 : 0));
    Audio().PlaySound(AudioService::FastMoveCard);
    co_await card_.MoveTo({meeting, card_.pose().angle, card_.pose().scale}, TrickTime());
    // The winner goes into the pile a frame after the others, so that it stays on top.
    if (winner == &card_) {
        co_await NextFrame();
    }
    if (game.Has<Start>()) {
        Holder().outPile()->AddCard(card_, true);
        Audio().PlaySound(AudioService::FastMoveCard);
    }
}

Task CardPileView::Sweep() {
    // As long as a trick's rest and flight together: with a trick time of 0.5 s, the cards left in
    // the hands move after 1 s.
    co_await Delay(2 * TrickTime());
    if (game.Has<Start>() && card_.entity().Has<HandState>()) {
        Holder().outPile()->AddCard(card_, true);
        Audio().PlaySound(AudioService::DragCard);
    }
}

// Reads PlayerId anew on each call. If it changes while GatherTrick waits, the card goes to the
// seat that it names by then.
SeatView& CardPileView::Holder() const {
    return SpotOf(game.EntityWith<&Player::id>(card_.entity().Get<PlayerId>().value));
}

}  // namespace zidu
