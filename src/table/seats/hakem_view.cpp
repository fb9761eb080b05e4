#include "table/seats/hakem_view.h"

#include "shell/components/deal.h"

namespace zidu {

void HakemView::InitListener(GameEntity entity) {
    const auto refresh = [this] { set_crowned(player().Has<Hakem>()); };
    if (Link(entity)) {
        entity.On<Hakem>(link(), refresh);
        entity.OnRemoved<Hakem>(link(), refresh);
    }
    // Seats are bound again in the middle of a hand, when someone leaves or comes back.
    refresh();
}

}  // namespace zidu
