/*
 * Sets up the core context at launch and decides when matchmaking can be cancelled. Joining a room
 * allows it. A full room or the start of the match, whichever comes first, takes it away again.
 */
#include "match/flow/flow_features.h"
#include "platform/rooms/room_client.h"
#include "shell/cards.h"
#include "shell/components/connection.h"
#include "shell/components/launch.h"
#include "shell/components/match.h"
#include "shell/components/profile.h"
#include "shell/country_utility.h"

namespace zidu {
namespace {

struct InitialCoreEntitiesSystem : ReactiveSystem<Added<GameLaunched>> {
    void Execute(Batch) {
        core.Raise<SetGameLoadingData>();
        core.Replace<Country>(CountryUtility::GetCurrentCountry());
    }
};

struct ActiveCancelMatchMakingBTNSystem : ReactiveSystem<Added<JoinedRoom>> {
    void Execute(Batch) { core.Replace<CanCancelMatchMaking>(); }
};

struct DeactivateCancelMatchMakingBtnSystem : ReactiveSystem<Added<PlayerEnteredRoom>> {
    void Execute(Batch) {
        // There may be no room any more by the time the entry is handled.
        const Room* room = RoomClient::instance().CurrentRoom();
        // The whole list is counted, not the newcomers, so several entries in one batch are fine.
        if (room != nullptr && std::ssize(room->players) == kSeatCount) {
            core.Clear<CanCancelMatchMaking>();
        }
    }
};

// Covers a match that starts while the room lists fewer than kSeatCount players.
struct DeactivateCancelMatchMakingBtnWithStartSystem : ReactiveSystem<Added<Start>> {
    void Execute(Batch) { core.Clear<CanCancelMatchMaking>(); }
};

}  // namespace

Feature InitialInCoreContextFeature() {
    return Feature::Of<InitialCoreEntitiesSystem, ActiveCancelMatchMakingBTNSystem,
                       DeactivateCancelMatchMakingBtnSystem,
                       DeactivateCancelMatchMakingBtnWithStartSystem>();
}

}  // namespace zidu
