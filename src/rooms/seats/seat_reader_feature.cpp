/*
 * Turns changes of the room's seat keys into work for the screen and for bots. The first system
 * finds the own seat, writes occupant and seat number into the slots and leaves a request for each
 * seat it binds; FindSeat and GetSpotEntity rely on those slot values. The second leaves a
 * SetBotSpotId when a seat is given to a bot.
 */
#include "platform/rooms/room_client.h"
#include "rooms/rooms_features.h"
#include "rooms/seats/seating.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/seats.h"
#include "shell/seat.h"
#include "shell/zidu_view_service.h"

namespace zidu {
namespace {

// Any change of a seat binds all four slots again, from the room's table.
struct CreateComponentFromRoomPropertiesForPlayersSpotSystem
    : ReactiveSystem<Added<RoomPropertiesThatChanged>> {
    RoomClient& client = RoomClient::instance();

    // Online, the other seats wait until the own one is known.
    bool Filter(Entity entity) {
        const auto& change = entity.Get<RoomPropertiesThatChanged>();
        return SeatOfKey(change.key) &&
               (game.Has<Self>() || change.value == client.LocalPlayer().userId ||
                game.Has<ReconnectGame>() || core.Has<OfflineGame>());
    }

    void Execute(Batch) {
        const Room* room = client.CurrentRoom();
        // Slots are counted from the own seat, so without it nothing can be bound; a later seat
        // change tries again.
        const auto ownSeat = room ? SeatHeldBy(*room, OwnId()) : std::nullopt;
        if (!ownSeat) {
            return;
        }
        const auto seatIn = [&](int slot) { return SeatInSlot(*ownSeat, slot); };
        // With own seat 2, slots 0 to 3 are seats 2, 3, 4 and 1, and the order becomes 2, 4, 3, 1:
        // the partner comes before the neighbours.
        game.Replace<MyNewSpotsOrder>(std::vector{seatIn(0), seatIn(2), seatIn(1), seatIn(3)});
        Bind<RequestOfAddingSpot1>(*room, 0, seatIn(0));
        Bind<RequestOfAddingSpot3>(*room, 2, seatIn(2));
        Bind<RequestOfAddingSpot2>(*room, 1, seatIn(1));
        Bind<RequestOfAddingSpot4>(*room, 3, seatIn(3));
    }

    std::string_view OwnId() const {
        return core.Has<OfflineGame>() ? kOfflinePlayerId : client.LocalPlayer().userId;
    }

    template <class Request>
    void Bind(const Room& room, int slot, int seat) {
        const std::string* occupant = OccupantOf(room, seat);
        // An empty or vacated seat leaves its slot and request as they were.
        if (occupant == nullptr) {
            return;
        }
        // SeatHeldBy gives the first seat in fill order, so a user id found in seats 1 and 2 is
        // bound to seat 1 only.
        if (SeatHeldBy(room, *occupant) != seat) {
            Log::Warning("The occupant of seat {} has another seat already", seat);
            return;
        }
        // The slots outlive a match: one may still show this occupant from the last.
        const auto& spots = ZiduViewService::instance().Table().spots;
        for (Seat* spot : spots) {
            if (spot != nullptr && spot == spots[slot]) {
                spot->userId = *occupant;
                spot->spotId = seat;
            } else if (spot != nullptr && spot->userId == *occupant) {
                spot->userId.clear();
            }
        }
        game.Replace<Request>(seat, *occupant);
    }
};

struct SetBotPlayersForRoomPropertiesSystem : ReactiveSystem<Added<RoomPropertiesThatChanged>> {
    void Execute(Entity entity) {
        const auto& change = entity.Get<RoomPropertiesThatChanged>();
        // A change without a value reads as "", which is no bot id.
        if (const auto seat = SeatOfKey(change.key); seat && IsBotId(change.value.value_or(""))) {
            game.Create<SetBotSpotId>(*seat);
        }
    }
};

}  // namespace

Feature SeatReaderFeature() {
    return Feature::Of<CreateComponentFromRoomPropertiesForPlayersSpotSystem>();
}

Feature BotSeatMarkerFeature() { return Feature::Of<SetBotPlayersForRoomPropertiesSystem>(); }

}  // namespace zidu
