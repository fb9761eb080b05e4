#pragma once

#include "platform/engine/owner.h"
#include "platform/rooms/room_client.h"
#include "shell/contexts.h"

namespace zidu {

// Turns the room client's events into entities of the game world. Changes of the room's properties
// come through RoomServerService instead, which also echoes them.
class RoomServerCallbackService : private Owner, private WorldAccess {
public:
    RoomServerCallbackService();

private:
    void ListenToConnection(RoomClient& client);
    void ListenToMembers(RoomClient& client);

    // On a new holder, so that a repeated report wakes its systems again.
    template <class Flag>
    void RaiseAfresh() {
        game.Clear<Flag>();
        game.Raise<Flag>();
    }
};

}  // namespace zidu
