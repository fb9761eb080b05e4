/*
 * Fills the empty seats of a fake online match with bots as soon as the match is found.
 */
#include "match/flow/flow_features.h"
#include "platform/rooms/room_client.h"
#include "rooms/seats/room_player_property_extension.h"
#include "rooms/seats/seating.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"

namespace zidu {
namespace {

struct AddFakeOnlineBotsSystem : ReactiveSystem<Added<MatchFound>> {
    bool Filter(Entity) {
        // Only the master seats bots, so that clients do not each fill the same seats. The room is
        // checked here because Execute dereferences it.
        return core.Has<FakeOnline>() && core.Has<OnlineGame>() && client.IsMasterClient() &&
               client.CurrentRoom() != nullptr;
    }

    void Execute(Batch) {
        for (const int seat : kSeatFillOrder) {
            // Seats already taken are left to their occupants.
            if (OccupantOf(*client.CurrentRoom(), seat) == nullptr) {
                RoomPlayerPropertyExtension::SeatBot(seat);
            }
        }
    }

    RoomClient& client = RoomClient::instance();
};

}  // namespace

Feature FakeOnlineFeature() { return Feature::Of<AddFakeOnlineBotsSystem>(); }

}  // namespace zidu
