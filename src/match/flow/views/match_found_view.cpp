/*
 * Feeds the matchmaking screen with the map, the seconds spent searching, whether a match was
 * found and whether cancelling is possible. Current values are read once, and listeners then keep
 * them up to date.
 */
#include "match/flow/views/match_found_view.h"

#include "shell/components/connection.h"
#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/components/timers.h"

namespace zidu {

void MatchFoundView::OnCreate() {
    const auto followCancel = [this] { set_canCancel(core().Has<CanCancelMatchMaking>()); };
    core().OnAny<CanCancelMatchMaking>(*this, followCancel);
    core().OnAnyRemoved<CanCancelMatchMaking>(*this, followCancel);
    // The listeners report changes only, so the present state is fetched by hand.
    followCancel();
    core().Follow<SelectedMap>(*this, [this](const SelectedMap& map) { set_mapId(map.value); });
}

void MatchFoundView::CreateAnyView() {
    set_found(game().Has<MatchFound>());
    set_secondsSearching(0);
    game().OnAny<MatchFound>(*this, [this] { set_found(true); });
    game().OnAny<Timer>(*this, [this](GameEntity entity, const Timer& timer) {
        // Other entities carry a Timer too, so the companion component decides what it means.
        // Seconds are cut off, not rounded: 7.9 shows as 7.
        if (entity.Has<RequestConnectToRoomServer>()) {
            set_secondsSearching(static_cast<int>(timer.value));
        } else if (entity.Has<CreateStart>()) {
            // Whoever completes the room hears of it only through the start.
            set_found(true);
        }
    });
}

}  // namespace zidu
