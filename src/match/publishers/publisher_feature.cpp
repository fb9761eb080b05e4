#include "match/match_features.h"
#include "match/publishers/publisher.h"
#include "rooms/seats/seating.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"

namespace zidu {
namespace {

// Last, so that no publisher answers the replay. A live change that overtakes it ends nothing.
struct FalseReconnect : ReactiveSystem<Added<RoomPropertiesThatChanged>> {
    // Online, only the replay brings the seat keys of a running match.
    bool Filter(Entity change) const {
        return game.Has<ReconnectGame>() && game.Has<Start>() &&
               (core.Has<OfflineGame>() || SeatOfKey(change.Get<RoomPropertiesThatChanged>().key));
    }

    void Execute(Batch) {
        game.Clear<ReconnectGame>();
        if (!game.Has<Self>()) {
            Log::Warning("The rejoined room has no seat for this player");
            core.Create<BackToMainMenu>();
        }
    }
};

}  // namespace

Feature SetCustomRoomPropertiesFeature() {
    Feature publishers;
    publishers.Add(StartPublishers())
        .Add(TrumpPublishers())
        .Add(LeadPublishers())
        .Add(DealPublishers())
        .Add(PlayPublishers())
        .Add(ScorePublishers())
        .Add(LeaverPublishers())
        .Add(WinnerPublisher())
        .Add<FalseReconnect>();
    return publishers;
}

}  // namespace zidu
