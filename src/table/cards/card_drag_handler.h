#pragma once

#include <QPointF>
#include <optional>

#include "shell/contexts.h"

namespace zidu {

class CardViewScript;

// Turns the taps and drags on one card into its click state. The rules decide what is a play.
class CardDragHandlerScript : private WorldAccess {
public:
    explicit CardDragHandlerScript(CardViewScript& card) : card_(card) {}

    // Points are in world units.
    void Press(QPointF point);
    void Move(QPointF point);
    void Release();
    // The pointer was taken away: a dragged card goes back.
    void Cancel();

private:
    void Tap();
    void Pulse();
    void BeginDrag();
    void EndDragFunction(bool mayPlay);
    bool TakesInput() const;

    CardViewScript& card_;
    // Until the press has become a drag.
    std::optional<QPointF> pressedAt_;
    // From the finger to the card's centre: the card keeps the place where it was taken.
    QPointF hold_;
    Subscription turnRemoved_;
};

}  // namespace zidu
