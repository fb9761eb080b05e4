/*
 * Binds a card on the table to one entity and draws that entity's state. FromTemplate makes the
 * view, InstantiateCards subscribes it, and piles then place it through TakeSlot and LeaveSlot.
 * Click states raise or lower it from its slot, and mouse events go on to the drag handler.
 * Refresh works out visibility, z, side and skin anew from the entity and the stored flags, so
 * handlers store a change first and call it afterwards.
 */
#include "table/cards/card_view_script.h"

#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/services/audio.h"
#include "shell/zidu_view_service.h"
#include "table/cards/card_config_service.h"
#include "table/cards/cards_pile.h"
#include "table/item_picture.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

constexpr Seconds kLoweringTime = 0.1s;
// About as long as the next deck takes to come in, which follows it.
constexpr Seconds kFadeOutTime = 0.35s;
constexpr double kFadedZoom = 0.9;
// Less than a card's flight from the deck to a hand.
constexpr Seconds kBackChangeTime = 0.3s;
constexpr double kDraggedZ = 1000;

}  // namespace

CardViewScript& CardViewScript::FromTemplate() {
    const TableViews& table = ZiduViewService::instance().Table();
    auto& card = Instantiate<CardViewScript>(*table.cardTemplate, *table.deck->parentItem());
    card.PlaceAt(table.deck->pose());
    return card;
}

void CardViewScript::DestroyAll() {
    for (CardsPile* pile : DeckAndHandService::instance().piles) {
        pile->RemoveAll();
    }
    // The piles are emptied and the list is swapped for an empty one before the views fade, so
    // neither still holds a view that is about to be destroyed.
    for (CardViewScript* card : std::exchange(ZiduViewService::instance().cards, {})) {
        card->FadeAway();
    }
}

void CardViewScript::InstantiateCards(GameEntity entity) {
    ZiduViewService& views = ZiduViewService::instance();
    entity_ = entity;
    index_ = entity.Get<CardId>().value;
    setObjectName(QString::number(index_));
    setAcceptedMouseButtons(Qt::LeftButton);
    set_cardSprite("cards/face_" + objectName());
    set_cardBack(ItemPicture(views.Table().spots.front()->bakCard, kCardBacks));

    const auto reveal = [this](bool revealed) {
        set_revealed(revealed);
        Refresh();
    };
    // A card that is already revealed stays so when it returns to a hand; otherwise only the local
    // player's own cards are revealed. DeckState hides them again.
    entity.On<HandState>(*this, [this, reveal] { reveal(revealed() || IsOwnCard(entity_)); });
    entity.On<DeckState>(*this, [reveal] { reveal(false); });
    entity.On<GroundPileState>(*this, [reveal] { reveal(true); });
    entity.On<OutStatePile>(*this, [this] { Refresh(); });
    RefreshWith<ActiveCardHighlight, EnableCardHitArea, EnableDarkSkin>();
    entity.On<CardClickState>(*this,
                              [this](const CardClickState& now) { OnCardClickState(now.value); });
    entity.On<BackCardPlayerId>(*this, [this](const BackCardPlayerId& back) {
        if (IsItemOf(back.value, kCardBacks)) {
            set_holderBack(ItemPicture(back.value, kCardBacks));
            ShowHolderBack();
        }
    });
    game().OnAny<EndRound>(*this, [this] {
        FadeOut().OnComplete([this] {
            gone_ = true;
            Refresh();
        });
    });
    // Lets others get from the entity to this view, as the pile view does to find the winner of a
    // trick.
    entity.Replace<CardTransform>(this);
    cardPileView_.InitListener();
    // A drag flag left from before would make the drag handler refuse taps and drags on the new
    // cards.
    game().Clear<CardDragged>();

    views.cards.push_back(this);
    Refresh();
    // The id is compared, not a count of bound cards, so the card with id kCardCount has to be
    // bound last.
    if (index_ == kCardCount) {
        game().Create<AllCardInstantiated>();
    }
}

void CardViewScript::TakeSlot(const CardSlot& slot, Seconds span) {
    // A lifted card lies off its slot, so it has to move even when the slot it is given is the
    // same as before.
    const bool moves = slot_ != slot.pose || lifted_;
    slot_ = slot.pose;
    slotZ_ = slot.z;
    faceDown_ = slot.faceDown;
    buried_ = slot.buried;
    // A dragged card stays in the player's fingers, and comes to its slot when it is dropped.
    lifted_ = entity_.Has<BeingDrag>();
    ShowHolderBack();
    if (span == Seconds::zero()) {
        PlaceAt(slot.pose);
    } else if (moves && !lifted_) {
        // Refresh shows a buried card as long as it moves, so it must run again on arrival to hide
        // it.
        MoveTo(slot.pose, span).OnComplete([this] { Refresh(); });
    }
    Refresh();
}

// The deck has one back: a card that is dealt to a seat takes its holder's as it leaves the deck.
void CardViewScript::ShowHolderBack() {
    // The holder's back may become known before or after the card leaves the deck. Both TakeSlot
    // and the BackCardPlayerId handler call this, and the later of the two makes the change.
    if (holderBack().isEmpty() || holderBack() == cardBack() ||
        ZiduViewService::instance().Table().deck->Holds(*this)) {
        return;
    }
    set_formerBack(cardBack());
    set_cardBack(holderBack());
    set_formerBackOpacity(1);
    backChange_.Stop();
    backChange_ =
        Animate(1.0, 0.0, kBackChangeTime, [this](double value) { set_formerBackOpacity(value); });
}

void CardViewScript::LeaveSlot() {
    StopMoving();
    slot_.reset();
    lifted_ = false;
}

Tween CardViewScript::FadeOut() {
    ZoomTo(kFadedZoom, kFadeOutTime);
    return Animate(opacity(), 0.0, kFadeOutTime, [this](double value) { setOpacity(value); })
        .SetEase(Ease::InOutSine);
}

// The entity goes with the world's reset, in this frame: nothing that reads it may outlast this.
void CardViewScript::FadeAway() {
    CancelAll();
    entity_ = {};
    setAcceptedMouseButtons(Qt::NoButton);
    // A card that is hidden, or has already faded out at EndRound, has nothing left to fade.
    if (isVisible() && opacity() > 0) {
        FadeOut().OnComplete([this] { Destroy(); });
    } else {
        Destroy();
    }
}

void CardViewScript::PlayOneOf(std::span<const std::string_view> sounds) const {
    // Card 7 with three sounds plays the one at index 1. The span must not be empty, since a
    // remainder by zero is undefined.
    Audio().PlaySound(sounds[index_ % sounds.size()]);
}

// Listens for both the arrival and the removal of each flag, as Refresh only reads whether it is
// there.
template <class... Flags>
void CardViewScript::RefreshWith() {
    const auto refresh = [this] { Refresh(); };
    ((entity_.On<Flags>(*this, refresh), entity_.OnRemoved<Flags>(*this, refresh)), ...);
}

void CardViewScript::Refresh() {
    const bool faceUp = revealed() && !faceDown_;
    const auto* click = entity_.Find<CardClickState>();
    const bool played = entity_.Has<GroundPileState>() || entity_.Has<OutStatePile>();
    // A card without a slot shows only when it is face up, and a buried one only while it moves;
    // gone_ hides it in each case.
    setVisible(!gone_ && (slot_ || faceUp) && (!buried_ || IsMoving()));
    if (slot_) {
        setZ(entity_.Has<BeingDrag>() ? kDraggedZ : slotZ_);
    }
    Flip(faceUp);
    // Set before the highlight, which reads dark(): a played card in the dark skin is highlighted
    // only if it has ActiveCardHighlight.
    set_dark(faceUp && entity_.Has<EnableDarkSkin>());
    set_highlight(faceUp && (entity_.Has<ActiveCardHighlight>() || (played && !dark())));
    set_picked(entity_.Has<EnableCardHitArea>() && click != nullptr &&
               click->value == ClickedCardKind::scaled);
}

void CardViewScript::OnCardClickState(ClickedCardKind state) {
    Refresh();
    // A dragged card follows the finger, so a new click state changes its looks but not its place.
    if (!slot_ || entity_.Has<BeingDrag>()) {
        return;
    }
    if (state == ClickedCardKind::scaled) {
        const CardConfigService& config = CardConfigService::instance();
        // Counted from the slot and not from the present pose, so that repeated scaled states do
        // not add up: a slot at y 2 with an offset of 0.5 gives 2.5 each time. The selected state
        // matches neither branch and leaves the card where it is.
        Pose raised = *slot_;
        raised.position.ry() += config.pickUpYOffset;
        lifted_ = true;
        MoveTo(raised, config.pickUpTime);
    } else if (state == ClickedCardKind::normal && std::exchange(lifted_, false)) {
        MoveTo(*slot_, kLoweringTime);
    }
}

bool CardViewScript::FaceHolds(QPointF point) const {
    return isVisible() && boundingRect().contains(mapFromItem(parentItem(), point));
}

QPointF CardViewScript::Lift() const {
    // While the card is still rising, this is the part of the way covered so far.
    return lifted_ && slot_ ? WorldToFrame(pose().position) - WorldToFrame(slot_->position)
                            : QPointF();
}

const CardsPile& CardViewScript::OwnHand() const {
    return *static_cast<const SeatView*>(ZiduViewService::instance(engine()).Table().spots.front())
                ->handPile();
}

// The cards of a hand overlap, and each takes the taps where it is drawn.
bool CardViewScript::contains(const QPointF& point) const {
    const CardsPile& hand = OwnHand();
    // For a card in the hand, the pile names the one card at the point, so of several overlapping
    // cards only that one answers true.
    return hand.Holds(*this) ? hand.CardAt(mapToItem(parentItem(), point)) == this
                             : boundingRect().contains(point);
}

void CardViewScript::mousePressEvent(QMouseEvent* event) {
    // The turn may open while the cards are still being dealt. A tap on a card of the hand that
    // may not be played is lost, rather than handed to the card that it covers.
    const bool hit = entity_.Has<EnableCardHitArea>() && !faceDown_;
    event->setAccepted(hit || OwnHand().Holds(*this));
    if (hit) {
        Guard([&] { dragHandler_.Press(PointerInWorld(*event)); });
    }
}

// Qt reports the second press of a double tap twice.
void CardViewScript::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void CardViewScript::mouseMoveEvent(QMouseEvent* event) {
    Guard([&] { dragHandler_.Move(PointerInWorld(*event)); });
}

void CardViewScript::mouseReleaseEvent(QMouseEvent* /*event*/) {
    Guard([&] { dragHandler_.Release(); });
}

void CardViewScript::mouseUngrabEvent() {
    // After a handled release this changes nothing, as Cancel finds neither a press nor BeingDrag.
    Guard([&] { dragHandler_.Cancel(); });
}

QPointF CardViewScript::PointerInWorld(const QMouseEvent& event) const {
    // Mapped through the parent, because the card's own coordinates move, turn and scale with it
    // during a drag.
    return FrameToWorld(parentItem()->mapFromScene(event.scenePosition()));
}

bool IsOwnCard(GameEntity card) {
    // Without a Self, or before the card has a PlayerId, the answer is false.
    const GameEntity self = Contexts::SharedInstance().game.Holder<Self>();
    return self && card.Has<PlayerId>() && card.Get<PlayerId>().value == self.Get<Player>().id;
}

}  // namespace zidu
