#pragma once

#include <array>
#include <vector>

#include "shell/cards.h"
#include "shell/scene_view.h"

namespace zidu {

// The deal as it is seen: hands the dealt cards over one by one, all seats in step, and sorts them.
class MoveToHandView : public AnyView {
    Q_OBJECT
    QML_ELEMENT

public:
    void CreateAnyView() override;

private:
    void OnAnyAllCardInHand();
    Task PlayerHandCard(int seat, std::vector<GameEntity> cards);
    Seconds NextInterval();
    void SortHand(int seat);

    // The sequences of this hand; those of an earlier one must not sort it.
    Owner deal_;
    bool everySeatHasCards_ = false;
    // By seat - 1: sorted after a full deal, which later passes leave alone.
    std::array<bool, kSeatCount> isSorted_{};
};

}  // namespace zidu
