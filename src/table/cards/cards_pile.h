#pragma once

#include <vector>

#include "platform/engine/singleton.h"
#include "platform/ui/view.h"
#include "table/cards/pose.h"

namespace zidu {

class CardViewScript;

// An ordered pile of cards, spread along an arc. The item draws nothing: its place, rotation and
// scale are those of the arc's chord, and its `z` is that of its first card.
class CardsPile : public View {
    Q_OBJECT
    QML_ELEMENT

    // See Fan.
    ZIDU_PROPERTY(double, arcHeight, Fan{}.height)
    ZIDU_PROPERTY(double, arcWidth, Fan{}.width)
    ZIDU_PROPERTY(double, maxCardAngle, Fan{}.maxCardAngle)
    ZIDU_PROPERTY(double, yPerCard, Fan{}.yPerCard)
    ZIDU_PROPERTY(double, moveDuration, 0.5)
    // Its cards lie face down, whoever may see them.
    ZIDU_PROPERTY(bool, faceDown)
    // A stack draws only its top card and every n-th beneath, which looks the same and is cheap.
    ZIDU_PROPERTY(int, drawEvery, 1)

public:
    // In slot order.
    std::vector<CardViewScript*> Cards() const;
    bool Holds(const CardViewScript& card) const;
    Pose pose() const;
    // The card that a tap at `point`, in the cards' parent's coordinates, belongs to: the one whose
    // face is drawn there, or a lifted card wherever it lay uncovered before it rose, so that the
    // second tap of a double tap finds the card that the first one lifted. None off the cards.
    CardViewScript* CardAt(QPointF point) const;

    // Takes the card out of every pile, and puts it last in this one.
    void AddCard(CardViewScript& card, bool moveAnimation);
    // The card stays where it is. One that the pile does not hold is left alone.
    void Remove(CardViewScript& card);
    void RemoveAll();
    // By card id.
    void SortDeck();

    // One moment, from 0 to 1, of shuffling the pile.
    void Riffle(double progress);

    // Does nothing unless the cards have changed.
    void LayOut();

protected:
    void OnCreate() override;

private:
    struct Entry {
        CardViewScript* card = nullptr;
        bool forceSetPosition = false;
        bool laidOut = false;
    };

    std::vector<Entry> cards_;
    bool updatePositions_ = false;
};

// Knows every pile, and lays out those that changed once a frame, after the systems.
class DeckAndHandService : public Singleton<DeckAndHandService>, private Owner {
public:
    DeckAndHandService();

    void ClearPiles(CardViewScript& card);

    std::vector<CardsPile*> piles;
};

}  // namespace zidu
