/*
 * Handles taps on the online button and on the map cards. In an offline game a card only changes
 * the selected map. Otherwise an affordable map leads to the choice of boosters, its id is kept
 * aside as SelectMapBeforeSelectBooster, and what remains of an earlier room is dropped. The
 * selected map itself is not touched on that path.
 */
#include "match/maps/select_map.h"

#include "match/flow/match_state.h"
#include "match/maps/maps.h"
#include "platform/devices/haptics_player.h"
#include "shell/components/boosters.h"
#include "shell/components/catalog.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/services/audio.h"
#include "shell/services/game_controller.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

void ConfirmTap() {
    Audio().Play(AudioService::checkbox);
    HapticsPlayer::instance().PlayLightImpact();
}

}  // namespace

void OnlineGameBtn::onClick() {
    Guard([] {
        // The list of maps and the online mode wait for the server's answer; without one the
        // player stays where they are.
        WhenOnline([] {
            SendSignal(Signals::ShowOnlineMaps);
            SetOnlineMode(true);
        });
    });
}

void SelectMap::ONClick(int mapId) {
    Guard([&] {
        // The table takes a moment to come up, and its map is settled by then.
        if (IsMatchUnderWay()) {
            return;
        }
        core().Clear<FakeOnline>();
        // Offline there is no test of the entry fee, so any map can be selected.
        if (core().Has<OfflineGame>()) {
            core().Replace<SelectedMap>(mapId);
        } else if (IsPlayerHaveMapEntry(mapId)) {
            PickOnlineMap(mapId);
        } else {
            core().Raise<ShowNotEnoughCurrency>();
            // Leaves before the confirming sound and haptic, which would tell the player that the
            // map was taken.
            return;
        }
        ConfirmTap();
    });
}

void SelectMap::ONClickShowComingSoon() {
    Guard([&] {
        core().Raise<ShowComingSoonView>();
        ConfirmTap();
    });
}

void SelectMap::PickOnlineMap(int mapId) {
    core().Clear<CanCancelMatchMaking>();
    core().Replace<SelectMapBeforeSelectBooster>(mapId);
    core().Create<ShowSelectBoosterView>();
    core().Clear<TrophyBoosterSelected, XpBoosterSelected>();
    // The flags of the last search go together with the connection and the spots, so that none of
    // them describes a room that has been left.
    game().Clear<MatchMaking, ConnectedToMaster, JoinedRoom>();
    Service<IGameController>().DisconnectFromRoomServer();
    RemoveAllSpots();
}

}  // namespace zidu
