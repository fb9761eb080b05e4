#include "platform/rooms/room_client.h"
#include "rooms/rooms_features.h"
#include "rooms/seats/room_player_property_extention.h"
#include "rooms/seats/seating.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/config/game_config_service.h"

namespace zidu {
namespace {

using RoomPlayerPropertyExtention::SeatBot;
using RoomPlayerPropertyExtention::SeatLocalPerson;

template <class Trigger>
struct SeatWriter : ReactiveSystem<Added<Trigger>> {
    RoomClient& client = RoomClient::instance();

    const Room& room() const { return *client.CurrentRoom(); }
    bool IsInRoom() const { return client.CurrentRoom() != nullptr; }
    bool IsMaster() const { return IsInRoom() && client.IsMasterClient(); }
    // A rejoining client keeps the seats that the room has.
    bool IsRejoining() const {
        return this->game.template Has<ReconnectGame>() || this->core.template Has<PauseInGame>();
    }

    void SeatBotsWhereUnwritten(std::span<const int> seats) const {
        for (const int seat : seats) {
            if (room().Find(SeatKey(seat)) == nullptr) {
                SeatBot(seat);
            }
        }
    }
};

struct AssigningSpotWhenMasterClientCreateRoomSystem : SeatWriter<JoinedRoom> {
    bool Filter(Entity) { return IsInRoom() && !IsRejoining(); }
    void Execute(Batch) {
        const RoomPlayer self = client.LocalPlayer();
        if (const auto kept = SeatHeldBy(room(), self.userId)) {
            Log::Info("Player {} rejoined, keeping seat {}", self.userId, *kept);
        } else if (core.Has<OfflineGame>()) {
            SeatLocalPerson(1, std::string(kOfflinePlayerId));
        } else if (const auto seat = SeatForActor(room(), self.actorNumber)) {
            SeatLocalPerson(*seat, self.userId);
        } else {
            Log::Warning("No seat is free for actor {}", self.actorNumber);
        }
    }
};

struct RemovingSpotWhenPlayerLeavesBeforeRoomIsFullSystem : SeatWriter<PlayerLeftRoom> {
    bool Filter(Entity) { return IsMaster() && !game.Has<Start>(); }
    void Execute(Entity report) {
        if (const auto seat = SeatHeldBy(room(), report.Get<PlayerLeftRoom>().Value.userId)) {
            SeatBot(*seat);
        }
    }
};

struct AssigningSpotForOfflineBotsSystem : SeatWriter<JoinedRoom> {
    bool Filter(Entity) { return core.Has<OfflineGame>() && IsMaster() && !IsRejoining(); }
    void Execute(Batch) { SeatBotsWhereUnwritten(kSeatFillOrder); }
};

struct AssigningSpotFoHalalMoodSystem : SeatWriter<PlayerEnteredRoom> {
    bool Filter(Entity) {
        return IsMaster() && !GameConfigService::instance().config.isFullOnlinePossible &&
               !core.Has<OfflineGame>();
    }
    void Execute(Batch) { SeatBotsWhereUnwritten(std::array{2, 4}); }
};

}  // namespace

Feature SeatWritersFeature() {
    return Feature::Of<AssigningSpotWhenMasterClientCreateRoomSystem,
                       RemovingSpotWhenPlayerLeavesBeforeRoomIsFullSystem,
                       AssigningSpotForOfflineBotsSystem, AssigningSpotFoHalalMoodSystem>();
}

}  // namespace zidu
