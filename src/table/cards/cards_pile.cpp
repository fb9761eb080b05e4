/*
 * Keeps an ordered list of cards and turns each card's index into a slot on an arc. Adding,
 * removing or sorting cards only changes the list and raises updatePositions_; no card is given a
 * new slot until LayOut runs. DeckAndHandService calls LayOut on each registered pile in the
 * engine's late update, so several changes in one frame cost one layout.
 */
#include "table/cards/cards_pile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "table/cards/card_view_script.h"

namespace zidu {

std::vector<CardViewScript*> CardsPile::Cards() const {
    std::vector<CardViewScript*> cards(cards_.size());
    std::ranges::transform(cards_, cards.begin(), &Entry::card);
    return cards;
}

bool CardsPile::Holds(const CardViewScript& card) const {
    return std::ranges::find(cards_, &card, &Entry::card) != cards_.end();
}

CardViewScript* CardsPile::CardAt(QPointF point) const {
    std::vector<CardViewScript*> topFirst = Cards();
    std::ranges::sort(topFirst, std::greater{}, &CardViewScript::z);
    // Those above a lifted card lie where they lay, so it was uncovered where none of them is.
    const auto found = std::ranges::find_if(topFirst, [&](const CardViewScript* card) {
        // A lifted card now lies at its old place plus Lift, so shifting the point by the same
        // amount tests the face where it used to be.
        return card->FaceHolds(point) ||
               (card->Lift() != QPointF() && card->FaceHolds(point + card->Lift()));
    });
    return found == topFirst.end() ? nullptr : *found;
}

// Qt turns an item clockwise for a positive rotation, while a Pose counts counter-clockwise, hence
// the minus.
Pose CardsPile::pose() const { return {FrameToWorld(position()), -rotation(), scale()}; }

void CardsPile::AddCard(CardViewScript& card, bool moveAnimation) {
    // This clears the card from this pile too, so adding one that is already here moves it to the
    // end instead of listing it twice.
    DeckAndHandService::instance().ClearPiles(card);
    cards_.push_back({.card = &card, .forceSetPosition = !moveAnimation});
    updatePositions_ = true;
}

void CardsPile::Remove(CardViewScript& card) {
    if (std::erase_if(cards_, [&](const Entry& entry) { return entry.card == &card; }) > 0) {
        card.LeaveSlot();
        updatePositions_ = true;
    }
}

void CardsPile::RemoveAll() {
    // The list is emptied before the cards are told. No layout is asked for, since there is
    // nothing left to place.
    for (const Entry& entry : std::exchange(cards_, {})) {
        entry.card->LeaveSlot();
    }
}

void CardsPile::SortDeck() {
    std::ranges::sort(cards_, {}, [](const Entry& entry) { return entry.card->index(); });
    updatePositions_ = true;
}

void CardsPile::Riffle(double progress) {
    constexpr double kCuts = 3;
    // Zero at 0, 1/3, 2/3 and 1, and 1 halfway between, so the pile parts and closes three times
    // and ends with its cards back in their slots.
    const double parted = std::abs(std::sin(progress * kCuts * std::numbers::pi));
    double side = 1;
    double reach = 0.8;
    for (const Entry& entry : cards_) {
        if (const auto& slot = entry.card->slot(); slot && entry.card->isVisible()) {
            // Skipped cards do not flip the side, so those that move alternate strictly. Fully
            // parted, the first goes to -0.87, the second to 0.94 and the third to -1.01.
            side = -side;
            reach += 0.07;
            const double away = side * reach * parted;
            entry.card->PlaceAt(slot->Place({{away, 0}, -12 * away}));
        }
    }
}

void CardsPile::LayOut() {
    if (!std::exchange(updatePositions_, false)) {
        return;
    }
    const Fan fan{arcHeight(), arcWidth(), maxCardAngle(), yPerCard()};
    const Pose origin = pose();
    const int count = static_cast<int>(cards_.size());
    for (int index = 0; index < count; ++index) {
        Entry& entry = cards_[index];
        // What rests in a stack shifts by a hair, which is not worth a tween.
        const bool stacked = drawEvery() > 1 && entry.laidOut && !entry.card->IsMoving();
        // The forced snap holds for one layout only. A card new to a stack still glides in,
        // because its laidOut is false until the next statement.
        const bool snaps = std::exchange(entry.forceSetPosition, false) || stacked;
        entry.laidOut = true;
        // With drawEvery 4 and ten cards, indices 3, 7 and 9 are drawn and the rest are buried.
        // The last card is exempt, so the top always shows. drawEvery must not be 0, as it is a
        // divisor.
        entry.card->TakeSlot({.pose = origin.Place(fan.Slot(index, count)),
                              .z = z() + index,
                              .faceDown = faceDown(),
                              .buried = (index + 1) % drawEvery() != 0 && index + 1 != count},
                             Seconds(snaps ? 0 : moveDuration()));
    }
}

void CardsPile::OnCreate() { DeckAndHandService::instance().piles.push_back(this); }

DeckAndHandService::DeckAndHandService() {
    Engine::Current().onLateUpdate.Subscribe(*this, [this] {
        for (CardsPile* pile : piles) {
            pile->LayOut();
        }
    });
}

void DeckAndHandService::ClearPiles(CardViewScript& card) {
    for (CardsPile* pile : piles) {
        pile->Remove(card);
    }
}

}  // namespace zidu
