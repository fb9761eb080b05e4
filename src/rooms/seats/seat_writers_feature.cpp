#include "platform/rooms/room_client.h"
#include "rooms/room_server_service.h"
#include "rooms/rooms_features.h"
#include "rooms/seats/room_player_property_extension.h"
#include "rooms/seats/seating.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/config/game_config_service.h"
#include "shell/room_properties_keys.h"

namespace zidu {
namespace {

using RoomPlayerPropertyExtension::SeatBot;
using RoomPlayerPropertyExtension::SeatLocalPerson;

template <class... Triggers>
struct SeatWriter : ReactiveSystem<Added<Triggers>...> {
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

// A master that has not yet heard of a newcomer may seat a bot on top of them.
struct TakeSeatBackFromBotSystem : SeatWriter<RoomPropertiesThatChanged> {
    bool Filter(Entity change) {
        return SeatOfKey(change.Get<RoomPropertiesThatChanged>().key) && core.Has<OnlineGame>() &&
               IsInRoom() && !IsRejoining();
    }
    void Execute(Batch) {
        const RoomPlayer self = client.LocalPlayer();
        const Player* seated = game.Holder<Self>().Find<Player>();
        const auto seat = seated != nullptr ? seated->id : SeatForActor(room(), self.actorNumber);
        const PropertyTable& latest = RoomServerService::instance().LatestRoomProperties();
        const std::string* occupant = seat ? latest.FindText(SeatKey(*seat).text()) : nullptr;
        if (occupant != nullptr && IsBotId(*occupant) && !HasSeat(latest, self.userId)) {
            SeatLocalPerson(*seat, self.userId);
        }
    }

    static bool HasSeat(const PropertyTable& table, std::string_view userId) {
        return std::ranges::any_of(kSeatFillOrder, [&](int seat) {
            const std::string* occupant = table.FindText(SeatKey(seat).text());
            return occupant != nullptr && *occupant == userId;
        });
    }
};

// Also for an heir and for a master who returns: some may have left while nobody saw to it.
struct RemovingSpotWhenPlayerLeavesBeforeRoomIsFullSystem
    : SeatWriter<PlayerLeftRoom, MasterClientSwitched, JoinedRoom> {
    bool Filter(Entity) { return IsMaster() && core.Has<OnlineGame>(); }
    void Execute(Batch) {
        for (int actor = 1; actor <= kSeatCount; ++actor) {
            if (const int seat = kSeatFillOrder[actor - 1]; IsAbandoned(seat, actor)) {
                SeatBot(seat);
            }
        }
    }

    bool IsAbandoned(int seat, int firstActor) const {
        const PropertyTable& latest = RoomServerService::instance().LatestRoomProperties();
        // Asked of the room, since Start is down in the start delay, between hands and in a rejoin.
        const std::string* startKey = latest.FindText(RoomPropertiesKeys::StartGame.text());
        const bool started = game.Has<Start>() || (startKey != nullptr && *startKey == "true");
        // A seat taken just before a pause can still be held back from the reader, behind a change
        // it has yet to read, and so be missing from the latest table: the room's copy has it.
        const std::string* occupant = latest.FindText(SeatKey(seat).text());
        if (occupant == nullptr) {
            occupant = room().Find(SeatKey(seat));
        }
        if (occupant != nullptr) {
            return !started && !IsBotId(*occupant) && !IsPresent(room(), *occupant);
        }
        // Who went before sitting down still counts towards a full room.
        const auto member = std::ranges::find(room().players, firstActor, &RoomPlayer::actorNumber);
        return member == room().players.end() ? started : member->isInactive;
    }
};

struct AssigningSpotForOfflineBotsSystem : SeatWriter<JoinedRoom> {
    bool Filter(Entity) { return core.Has<OfflineGame>() && IsMaster() && !IsRejoining(); }
    void Execute(Batch) { SeatBotsWhereUnwritten(kSeatFillOrder); }
};

struct AssigningSpotForHalalModeSystem : SeatWriter<PlayerEnteredRoom> {
    bool Filter(Entity) {
        return IsMaster() && !GameConfigService::instance().config.isFullOnlinePossible &&
               !core.Has<OfflineGame>();
    }
    void Execute(Batch) { SeatBotsWhereUnwritten(std::array{2, 4}); }
};

}  // namespace

Feature SeatWritersFeature() {
    return Feature::Of<AssigningSpotWhenMasterClientCreateRoomSystem, TakeSeatBackFromBotSystem,
                       RemovingSpotWhenPlayerLeavesBeforeRoomIsFullSystem,
                       AssigningSpotForOfflineBotsSystem, AssigningSpotForHalalModeSystem>();
}

}  // namespace zidu
