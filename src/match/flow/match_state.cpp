/*
 * Answers what stage the match is in and changes its overall state. Nothing is cached: each
 * question is worked out from the flags of the game and core contexts, and where needed from the
 * room. The answers thus change as soon as those flags do.
 */
#include "match/flow/match_state.h"

#include "platform/rooms/room_client.h"
#include "rooms/room_server_service.h"
#include "rooms/seats/seating.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/room_messages.h"
#include "shell/components/seats.h"
#include "shell/contexts.h"
#include "shell/room_properties_keys.h"
#include "shell/services/game_controller.h"
#include "shell/zidu_app.h"

namespace zidu {

bool IsMatchOnHold() {
    Contexts& worlds = Contexts::SharedInstance();
    return worlds.game.Has<ReconnectGame>() || worlds.core.Has<PauseInGame>();
}

bool IsQuitting() {
    const PropertyTable& room = RoomServerService::instance().LatestRoomProperties();
    // Null while the room names no quitter, hence the check before the comparison.
    const std::string* quitter = room.FindText(RoomPropertiesKeys::Quitter.text());
    // The pending leave message covers the time before the room's properties carry the quit.
    return Contexts::SharedInstance().game.Count<RoomServerMessagePlayerLeaveGame>() > 0 ||
           (quitter != nullptr && *quitter == OwnUserId());
}

bool IsMatchUnderWay() {
    Contexts& worlds = Contexts::SharedInstance();
    return IsMatchOnHold() || worlds.game.Has<RequestConnectToRoomServer>() ||
           worlds.game.Has<Start>() || worlds.core.Has<CanReset>();
}

void SetOnlineMode(bool online) {
    CoreContext& core = Contexts::SharedInstance().core;
    // The two flags are set together, so after this call exactly one of them is up.
    core.SetFlag<OnlineGame>(online);
    core.SetFlag<OfflineGame>(!online);
}

std::string OwnUserId() {
    // Offline the seat goes by a fixed id, and the room client is not asked.
    return Contexts::SharedInstance().core.Has<OfflineGame>()
               ? std::string(kOfflinePlayerId)
               : RoomClient::instance().LocalPlayer().userId;
}

void RemoveAllSpots() {
    // Seats are numbered from 1 up to and including kSeatCount.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        Contexts::SharedInstance().game.Create<RemoveSpot>(seat);
    }
}

void TearDownMatch() {
    Contexts::SharedInstance().core.Clear<CreateEndRound, ResetTimer, CanReset>();
    auto& controller = Service<IGameController>();
    // The order matters: prepare, then reset, and leave the room last.
    controller.ReadyGameForResetContext();
    controller.ResetGameContext();
    controller.DisconnectFromRoomServer();
}

}  // namespace zidu
