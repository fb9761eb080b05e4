/*
 * Feeds the booster screen from the core context. One view passes on the picked map and signals
 * the screen to open; the other mirrors the count, selection and timed cover of a single kind.
 */
#include "match/boosters/booster_views.h"

#include "match/boosters/boosters.h"
#include "shell/components/catalog.h"
#include "shell/components/maps.h"
#include "shell/ui_signals.h"

namespace zidu {

void SelectBoosterView::OnCreate() {
    core().OnAny<ShowSelectBoosterView>(*this, [this] {
        // Set before the signal, so that whatever opens on it finds the new map.
        set_mapId(core().Get<SelectMapBeforeSelectBooster>().value);
        SendSignal(Signals::ShowSelectBooster);
    });
}

template <class Kind>
void BoosterView::Follow() {
    using Selected = typename Kind::Selected;
    using Timed = typename Kind::Timed;
    const auto refresh = [this] {
        set_count(BoosterCount(Kind::kCountedItem));
        set_selected(core().Has<Selected>());
        set_timed(core().Has<Timed>());
        // With 2 boosters in stock but a timed one active, this is false: there is nothing to
        // choose.
        set_canToggle(count() > 0 && !timed());
    };
    core().OnAny<ItemQuantity>(*this, refresh);
    core().OnAny<Selected>(*this, refresh);
    core().OnAnyRemoved<Selected>(*this, refresh);
    core().OnAny<Timed>(*this, refresh);
    core().OnAnyRemoved<Timed>(*this, refresh);
    // Shows the present state without waiting for a first change.
    refresh();
}

void BoosterView::OnCreate() {
    // The key must be set before creation, and any key but the experience one selects trophies.
    if (itemKey() == XpBooster::kCountedItem) {
        Follow<XpBooster>();
    } else {
        Follow<TrophyBooster>();
    }
}

}  // namespace zidu
