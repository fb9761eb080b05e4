#pragma once

#include "platform/engine/task.h"
#include "shell/contexts.h"

namespace zidu {

class CardViewScript;
class SeatView;

// Moves one card from pile to pile as its entity changes zone.
class CardPileView : private WorldAccess {
public:
    explicit CardPileView(CardViewScript& card) : card_(card) {}

    void InitListener();

private:
    void OnDeckState();
    void OnMoveToHand();
    void OnMoveCardFromHandToGround();
    void OnGroundPileState();
    void OnOutStatePile();
    Task GatherTrick(const CardViewScript* winner);
    Task Sweep();
    SeatView& Holder() const;

    CardViewScript& card_;
};

}  // namespace zidu
