/*
 * Publishes who has quit and which seats bots have to play. A quit message goes out from the
 * client that holds it, master or not. The other systems watch members leaving and entering, turns
 * and new players, and pass the user id on to the bot seat list. They share one filter, which lets
 * only the master of a started online match write, so that clients do not compete over the list.
 */
#include "match/publishers/bot_seats.h"
#include "match/publishers/publisher.h"
#include "rooms/seats/seating.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/room_messages.h"
#include "shell/components/turns.h"

namespace zidu {
namespace {

struct SetQuitterRoomPropertiesSystem : ReactiveSystem<Added<RoomServerMessagePlayerLeaveGame>> {
    // While the match is on hold, a quit message is not published.
    bool Filter(Entity) const { return !IsMatchOnHold(); }

    void Execute(Entity request) {
        Publish(Keys::Quitter, request.Get<RoomServerMessagePlayerLeaveGame>().value);
    }
};

template <class Trigger>
struct BotSeatPublisher : ReactiveSystem<Added<Trigger>> {
    bool Filter(GameEntity) const {
        // The base class depends on Trigger, so the plain names game and core would not be looked
        // up in it; the reference makes them reachable.
        const WorldAccess& worlds = *this;
        return worlds.game.Has<Start>() && worlds.core.Has<OnlineGame>() && ActsAsMaster();
    }
};

struct SetDisconnectedPlayerAfterPlayerLeftRoomRoomPropertiesSystem
    : BotSeatPublisher<PlayerLeftRoom> {
    void Execute(Entity left) { PublishBotSeat(left.Get<PlayerLeftRoom>().value.userId, true); }
};

struct SetDisconnectedPlayerAfterJoinRoomRoomPropertiesSystem
    : BotSeatPublisher<PlayerEnteredRoom> {
    void Execute(Entity entered) {
        PublishBotSeat(entered.Get<PlayerEnteredRoom>().value.userId, false);
    }
};

struct SetDisconnectedPlayerAfterMyTurnRoomRoomPropertiesSystem : BotSeatPublisher<Turn> {
    void Execute(Entity player) {
        // The filter lets only the master through, so this is the master's own seat. Its turn is
        // the moment to take the seat back from a bot if the list still says one plays it.
        if (player.Has<Self>()) {
            PublishBotSeat(player.Get<Player>().userId, false);
        }
    }
};

struct SetBotPlayerWhenUserIdIsBotAfterStartRoomPropertiesSystem : BotSeatPublisher<Player> {
    void Execute(Entity player) {
        // Only bots need an entry here; a person's arrival is handled when the member enters the
        // room.
        if (const std::string& userId = player.Get<Player>().userId; IsBotId(userId)) {
            PublishBotSeat(userId, true);
        }
    }
};

}  // namespace

Feature LeaverPublishers() {
    return Feature::Of<SetQuitterRoomPropertiesSystem,
                       SetDisconnectedPlayerAfterPlayerLeftRoomRoomPropertiesSystem,
                       SetDisconnectedPlayerAfterJoinRoomRoomPropertiesSystem,
                       SetDisconnectedPlayerAfterMyTurnRoomRoomPropertiesSystem,
                       SetBotPlayerWhenUserIdIsBotAfterStartRoomPropertiesSystem>();
}

}  // namespace zidu
