/*
 * Answers a request to use a map, and charges the entry fee later, once there is a room to charge
 * for. An offline map is selected at once, while an online one waits for the connection check
 * before the search for a room begins. The fee has two triggers, the found match for the master
 * and the joined room for the others. Both end in the same payment step, which marks the
 * membership so that it is charged once.
 */
#include "match/flow/match_state.h"
#include "match/maps/maps.h"
#include "platform/rooms/room_client.h"
#include "shell/components/bots.h"
#include "shell/components/catalog.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/timers.h"
#include "shell/services/economy_services.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

struct CheckForUsingMapSystem : ReactiveSystem<Added<RequestToUseMap>> {
    void Execute(Entity request) {
        const int mapId = request.Get<RequestToUseMap>().value;
        // A booster bought since the map was picked may have taken the coins.
        if (!IsPlayerHaveMapEntry(mapId)) {
            core.Raise<ShowNotEnoughCurrency>();
            return;
        }
        if (GetEntityWithMap(mapId).Get<MapModeType>().value == MapGameModeType::Offline) {
            core.Replace<SelectedMap>(mapId);
            SetOnlineMode(false);
        } else {
            // If the check ends unanswered or finds no connection, this step never runs, and the
            // selected map and the mode stay as they were.
            WhenOnline([this, mapId] { BeginMatchMaking(mapId); });
        }
    }

    void BeginMatchMaking(int mapId) {
        core.Replace<SelectedMap>(mapId);
        game.Raise<RequestConnectToRoomServer>().Add<Timer>(0.0);
        SetOnlineMode(true);
        core.Clear<BotLevel1, BotLevel2, BotLevel3>();
        SendSignal(Signals::GoToMatchFound);
    }
};

// Once for each room joined, and never for one that is rejoined.
void PayEntryFee(GameContext& game) {
    const GameEntity membership = game.Holder<JoinedRoom>();
    // Without a membership there is no room to pay for. A match on hold leaves no mark either, so
    // a later trigger can still charge.
    if (!membership || membership.Has<EntryFeePaid>() || IsMatchOnHold()) {
        return;
    }
    // The mark goes on before the purchase, so a second trigger for the same membership stops at
    // the test above.
    membership.Raise<EntryFeePaid>();
    EconomyServices::TransactionService().PurchaseTransaction(
        SelectedMapEntity().Get<MapTransactionKeys>().entryKey);
}

struct ReduceCostOfMapsForMasterClientSystem : ReactiveSystem<Added<MatchFound>> {
    bool Filter(Entity) {
        // An offline game pays whichever view is showing; online, the search view must still be
        // up.
        return RoomClient::instance().IsMasterClient() &&
               (core.Has<OfflineGame>() || IsVisibleView("MatchFound"));
    }

    void Execute(Batch) { PayEntryFee(game); }
};

struct ReduceCostOfMapsForClientSystem : ReactiveSystem<Added<JoinedRoom>> {
    bool Filter(Entity) {
        return !RoomClient::instance().IsMasterClient() && IsVisibleView("MatchFound");
    }

    void Execute(Batch) { PayEntryFee(game); }
};

}  // namespace

Feature MapsFeature() {
    return Feature::Of<CheckForUsingMapSystem, ReduceCostOfMapsForMasterClientSystem,
                       ReduceCostOfMapsForClientSystem>();
}

}  // namespace zidu
